// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What opens links on a desktop. xdg-open hands a link to the program whose
// desktop entry claims the link's scheme ("x-scheme-handler/<scheme>"); a link
// whose scheme nothing claims opens nothing, though handing it over succeeds.
// Found by reading the XDG folders (never by starting a program), through an
// Environment, so that tests hand in folders of their own.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Environment.h"

namespace engine {

// The app page that a phone store link ("market://details?id=<id>") names, as
// a desktop's software centre opens it: "appstream://<id>", which GNOME
// Software and KDE Discover handle. Any other URL as it is.
std::string desktopLink(std::string_view url);

// The scheme of `url` in lower case ("appstream" for "appstream://x"); "" when
// it has none.
std::string urlScheme(std::string_view url);

// The executable file `program` in the first folder of PATH that holds one,
// by its absolute path; empty and relative entries are left out.
std::optional<std::filesystem::path> findOnPath(std::string_view program,
                                                const Environment& environment);

// The desktop entry of the program that opens links of `scheme`: the first one
// that a mimeapps.list names for it (as a default or an added association)
// and that exists, else the first whose MimeType lists it, in the XDG data
// folders' "applications" (the user's before the system's). Nothing when no
// program claims the scheme. Reads a few small files.
std::optional<std::filesystem::path> findLinkHandler(std::string_view scheme,
                                                     const Environment& environment);

}  // namespace engine
