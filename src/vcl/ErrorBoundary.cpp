#include "vcl/ErrorBoundary.h"

#include "platform/Errors.h"

namespace {

BoundaryReport& InstalledReport()
{
    static BoundaryReport report;
    return report;
}

}  // namespace

BoundaryReport InstallBoundaryReport(BoundaryReport report)
{
    return std::exchange(InstalledReport(), std::move(report));
}

void ReportAtBoundary(const std::exception& error) noexcept
{
    try {
        if (const BoundaryReport& report = InstalledReport())
            report(error);
    } catch (...) {
    }
}

void ReportUnknownAtBoundary() noexcept
{
    ReportAtBoundary(Exception(L"Unknown error"));
}
