// Writing a whole file so that it is never seen half-written: the bytes go to a new file beside the
// target, which then takes the target's place in one step. On any failure the target is left as it
// was and nothing is left behind.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// The one step that puts the written file in the target's place: the platform's ReplaceFileW with the
// writer's flags, the replaced file kept under `backup` (or under no name when it is null). False with
// the thread's last error set when it failed, with the files left as ReplaceFileW documents for that
// error. A test hands in a step of its own to make each of those situations on real files.
using ReplaceStep = bool (*)(const wchar_t* target, const wchar_t* replacement, const wchar_t* backup);
// The platform's own step.
bool PlatformReplaceStep(const wchar_t* target, const wchar_t* replacement, const wchar_t* backup);

// `path` in the wide form, in any script and of any length; an existing file is replaced by `replace`.
// Throws EFCreateError(path) when the file cannot be created or replaced, EWriteError when fewer bytes
// reached the disk than were written.
void ReplaceFileContents(const std::wstring& path, std::span<const std::uint8_t> bytes,
                         ReplaceStep replace = PlatformReplaceStep);
