// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interface languages the device asks for, as the desktop reports them
// through the locale environment, read through an Environment.

#include <string>
#include <vector>

#include "engine/platform/Environment.h"

namespace engine {

// The languages the device asks for, best first, as gettext reads them: the
// entries of LANGUAGE (a list separated by colons), then the locale, the
// first of LC_ALL, LC_MESSAGES and LANG that is set and not empty. Each entry
// is a locale name as given ("de_DE.UTF-8", "pt_BR", "sr@latin", "ru"). A C
// or POSIX locale, or none at all, asks for none: the untranslated texts, and
// LANGUAGE is not read then.
std::vector<std::string> deviceLanguages(const Environment& environment);

}  // namespace engine
