// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting another program (the link handler) from the toy.

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// PATH without its empty and relative entries, which name the working folder
// (or a folder below it): "" when none is left.
std::string searchPathWithoutRelativeEntries(std::string_view path);

// Starts `program`, an absolute path, with `arguments` (the first is its name)
// and this process's environment, PATH cleaned as above: no program search,
// so nothing in the working folder can stand in for it. It is not waited for
// and leaves no zombie, and it inherits no descriptor of the toy but standard
// input, output and error. False, with `error`, when it could not be started.
bool launchDetached(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                    std::string& error);

}  // namespace engine
