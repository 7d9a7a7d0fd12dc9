// Identifiers of the program's resources, shared by the resource script and the code.
#pragma once

#define IDI_MAINICON 1       // the program's icon: its first icon resource
#define IDI_WINDOW 2         // the main window's title-bar icon
#define IDR_PLACEHOLDER 100  // ICO file bytes of the first picture of the icon frame
