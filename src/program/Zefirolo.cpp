// The program block: the application object, its title, the main window and the message loop.
#include <windows.h>

#include "main/Unit1.h"
#include "vcl/Application.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    TApplication application;
    application.Initialize();
    application.SetTitle("Zefirolo");
    application.CreateForm(Form1);
    application.Run();
    return 0;
}
