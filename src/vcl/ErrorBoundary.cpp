/*
 * Passes caught errors to the application's display; while there is no application object they are
 * dropped.
 */
#include "vcl/ErrorBoundary.h"

#include "platform/Errors.h"
#include "vcl/Application.h"

void ReportAtBoundary(const std::exception& error) noexcept
{
    try {
        if (Application)
            Application->HandleException(error);
    } catch (...) {
    }
}

void ReportUnknownAtBoundary() noexcept
{
    ReportAtBoundary(Exception(L"Unknown error"));
}
