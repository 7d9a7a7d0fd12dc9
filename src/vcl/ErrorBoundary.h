// The error boundary: every entry from Windows into the program's code (window procedures, the message
// loop's own key handling, hooks, enumeration callbacks, timers) runs its body here. An error the body
// raises ends in the report the application installs (its default error display), and the program
// goes on; nothing unwinds into Windows' frames, which the 32-bit build's unwinder cannot cross.
#pragma once

#include <exception>
#include <functional>
#include <utility>

// What the boundary hands an error to: the application installs its default error display, so that
// the controls' code reaches the display without knowing the application. None is installed outside
// an application's life, and the error is then dropped.
using BoundaryReport = std::function<void(const std::exception& error)>;
// Installs `report` and returns the one it replaces, which the installer puts back at its end.
BoundaryReport InstallBoundaryReport(BoundaryReport report);

// Hands `error` to the installed report; what goes wrong while reporting it is dropped, since there
// is no one left to tell.
void ReportAtBoundary(const std::exception& error) noexcept;
void ReportUnknownAtBoundary() noexcept;

// Runs `body` and returns its result, or `fallback` when it raised an error.
template <class Result, class Body>
Result AtErrorBoundary(Result fallback, Body&& body) noexcept
{
    try {
        return std::forward<Body>(body)();
    } catch (const std::exception& error) {
        ReportAtBoundary(error);
    } catch (...) {
        ReportUnknownAtBoundary();
    }
    return fallback;
}

template <class Body>
void AtErrorBoundary(Body&& body) noexcept
{
    try {
        std::forward<Body>(body)();
    } catch (const std::exception& error) {
        ReportAtBoundary(error);
    } catch (...) {
        ReportUnknownAtBoundary();
    }
}
