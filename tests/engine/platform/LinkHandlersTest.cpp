// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/LinkHandlers.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <map>
#include <string>

#include "support/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A desktop of its own: a home, system folders and a PATH, all under a scratch folder.
class Desktop {
public:
    // XDG_CONFIG_HOME and XDG_DATA_HOME are left unset, so the user's folders are the fallbacks
    // home/.config and home/.local/share. In PATH, bin comes before usr/bin.
    Desktop() {
        variables_ = {{"HOME", (dir_ / "home").string()},
                      {"XDG_DATA_DIRS", (dir_ / "usr/share").string()},
                      {"XDG_CONFIG_DIRS", (dir_ / "etc/xdg").string()},
                      {"PATH", (dir_ / "bin").string() + ":" + (dir_ / "usr/bin").string()}};
    }

    // The returned function holds its own copy of the variables: a later set() does not reach it,
    // so a test must call environment() again after a change. An unset name gives nullopt, which
    // differs from a variable set to "".
    Environment environment() const {
        return [vars = variables_](std::string_view name) -> std::optional<std::string> {
            const auto it = vars.find(std::string(name));
            if (it == vars.end()) return std::nullopt;
            return it->second;
        };
    }
    void set(const std::string& name, const std::string& value) { variables_[name] = value; }
    // Takes a path relative to the scratch folder and replaces a file already there. The stream is
    // a temporary, closed at the end of its statement, so the text is on disk before the mode
    // changes and the path is returned.
    fs::path write(const fs::path& file, const std::string& text, bool executable = false) const {
        const fs::path at = dir_ / file;
        fs::create_directories(at.parent_path());
        std::ofstream(at) << text;
        if (executable) chmod(at.c_str(), 0755);
        return at;
    }
    // The id serves as both file name and Name. The types go in as given, so callers supply the
    // semicolon after each one.
    fs::path entry(const std::string& folder, const std::string& id,
                   const std::string& types) const {
        return write(folder + "/" + id, "[Desktop Entry]\nType=Application\nName=" + id +
                                            "\nMimeType=" + types + "\n");
    }
    const fs::path& dir() const { return dir_.path(); }

private:
    TempDir dir_;
    std::map<std::string, std::string> variables_;
};

}  // namespace

TEST(LinkHandlers, AStoreLinkBecomesTheSoftwareCentresAppPageAndOtherLinksStay) {
    EXPECT_EQ(desktopLink("market://details?id=com.lumowick.pebblejar"),
              "appstream://com.lumowick.pebblejar");
    EXPECT_EQ(desktopLink("https://example.org/x"), "https://example.org/x");
    // Without an app id there is no page to name, so the link stays as it was.
    EXPECT_EQ(desktopLink("market://details?id="), "market://details?id=");
    EXPECT_EQ(urlScheme("appstream://com.lumowick.pebblejar"), "appstream");
    // The scheme is lowered, so handlers can be looked up whatever case the link used.
    EXPECT_EQ(urlScheme("HTTPS://example.org"), "https");
    EXPECT_EQ(urlScheme("no scheme here"), "");
    EXPECT_EQ(urlScheme("://x"), "");
}

TEST(LinkHandlers, OnlyAnExecutableOnThePathCounts) {
    Desktop desktop;
    EXPECT_FALSE(findOnPath("xdg-open", desktop.environment()));
    // This file is in the first PATH folder and shares the name looked for later, so the search
    // must pass over it and go on to usr/bin.
    desktop.write("bin/xdg-open", "#!/bin/sh\n");  // not executable
    EXPECT_FALSE(findOnPath("xdg-open", desktop.environment()));
    const fs::path real = desktop.write("usr/bin/xdg-open", "#!/bin/sh\n", true);
    EXPECT_EQ(findOnPath("xdg-open", desktop.environment()), real);
    // An empty PATH finds nothing; no default list of folders steps in.
    desktop.set("PATH", "");
    EXPECT_FALSE(findOnPath("xdg-open", desktop.environment()));
    // Empty and relative entries name the working folder: never taken.
    const fs::path before = fs::current_path();
    fs::current_path(desktop.dir());
    desktop.set("PATH", ":usr/bin:.");
    // From here the relative entry usr/bin does lead to the executable written above, so a miss
    // shows that the entry was ignored, not that the file was absent.
    const auto found = findOnPath("xdg-open", desktop.environment());
    // Now the working folder itself holds an executable, which the empty entry and "." would both
    // find.
    desktop.write("xdg-open", "#!/bin/sh\n", true);
    const auto inWorkingFolder = findOnPath("xdg-open", desktop.environment());
    fs::current_path(before);
    EXPECT_FALSE(found);
    EXPECT_FALSE(inWorkingFolder);
}

// A FIFO among the desktop entries or in place of mimeapps.list would hold a
// plain open for ever: it is skipped.
TEST(LinkHandlers, EntriesThatAreNotFilesAreSkippedWithoutWaiting) {
    Desktop desktop;
    fs::create_directories(desktop.dir() / "home/.config");
    fs::create_directories(desktop.dir() / "home/.local/share/applications");
    // Both FIFOs sit in the user's folders, which are consulted as well as the system ones, and
    // the search still has to reach the system entry.
    ASSERT_EQ(::mkfifo((desktop.dir() / "home/.config/mimeapps.list").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((desktop.dir() / "home/.local/share/applications/a.desktop").c_str(), 0600),
              0);
    const fs::path centre = desktop.entry("usr/share/applications", "org.gnome.Software.desktop",
                                          "x-scheme-handler/appstream;");
    EXPECT_EQ(findLinkHandler("appstream", desktop.environment()), centre);
}

TEST(LinkHandlers, TheHandlerIsTheEntryThatClaimsTheSchemeTheUsersChoiceFirst) {
    Desktop desktop;
    // One environment serves several lookups: its variables are fixed, but the files are read anew
    // each time, so entries written later are found through it.
    const auto env = desktop.environment();
    EXPECT_FALSE(findLinkHandler("appstream", env)) << "a desktop without a software centre";
    desktop.entry("usr/share/applications", "org.example.Viewer.desktop", "image/png;");
    EXPECT_FALSE(findLinkHandler("appstream", env));

    // The scheme is the second of two types, so the list has to be compared item by item.
    const fs::path centre = desktop.entry("usr/share/applications", "org.gnome.Software.desktop",
                                          "x-scheme-handler/apt;x-scheme-handler/appstream;");
    EXPECT_EQ(findLinkHandler("appstream", env), centre);
    // An empty scheme has no handler, even with entries installed.
    EXPECT_FALSE(findLinkHandler("", env));

    // The user's own choice, in their mimeapps.list, comes first; one naming an
    // entry that does not exist is passed over.
    const fs::path discover = desktop.entry("home/.local/share/applications",
                                            "org.kde.discover.desktop", "application/x-rpm;");
    // The line under Removed Associations must not count as a choice. Under Default Applications
    // gone.desktop has no file, so the next name in the list is taken.
    desktop.write("home/.config/mimeapps.list",
                  "[Removed Associations]\nx-scheme-handler/appstream=org.gnome.Software.desktop\n"
                  "[Default Applications]\nx-scheme-handler/appstream=gone.desktop;"
                  "org.kde.discover.desktop;\n");
    EXPECT_EQ(findLinkHandler("appstream", env), discover);
    // Moving the user's data folder hides the chosen entry while mimeapps.list still names it, so
    // the lookup falls back to the entry that claims the scheme.
    desktop.set("XDG_DATA_HOME", (desktop.dir() / "elsewhere").string());
    EXPECT_EQ(findLinkHandler("appstream", desktop.environment()), centre);
}
