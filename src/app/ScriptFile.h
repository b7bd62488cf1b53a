// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The --script file read whole before the run: a regular file, or a pipe, a
// terminal or a device read to its end (--script /dev/stdin, a FIFO being
// written). The read never outlasts a quit signal: it waits for the input a
// tenth of a second at a time, and SIGINT, SIGTERM or SIGHUP end it.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "app/InputScript.h"

// A script is a few hundred lines; this is some 200,000 taps, and the events
// of a script this long still fit in a few hundred MiB.
inline constexpr std::size_t kMaxScriptBytes = 4 * 1024 * 1024;

// The script at `file` for input of the `device` kind. None, with `error`
// ("FILE, line N: ..." or what keeps the file from being read), when it
// cannot be read or is faulty; `interrupted` when a quit signal ended the read.
std::optional<InputScript> loadInputScript(const std::filesystem::path& file,
                                           engine::DeviceType device, std::string& error,
                                           bool& interrupted);
