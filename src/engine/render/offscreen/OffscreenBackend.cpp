#include "engine/render/offscreen/OffscreenBackend.h"

#include <fcntl.h>
#include <stb/stb_image_write.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Every write and the close are checked: a full disk or a file-size limit
// must not pass for a saved picture. A regular file left incomplete is
// removed; anything else (a device, a pipe) is left where it was.
void writeWholeFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes,
                    std::string& error) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return;
    }
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = std::strerror(errno);
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0 && error.empty()) error = std::strerror(errno);
    if (!error.empty() && regular) ::unlink(file.c_str());
}

}  // namespace

void OffscreenBackend::render(Color background, std::span<const ScreenQuad> quads) {
    image_.draw(background, quads);
}

Color32 OffscreenBackend::pixel(int x, int y) const {
    return straightAlpha(
        image_.pixels().at(static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) +
                           static_cast<std::size_t>(x)));
}

bool OffscreenBackend::writePng(const std::filesystem::path& file) const {
    const std::vector<std::uint8_t> rgba = image_.toRgba();
    std::vector<std::uint8_t> png;
    const auto append = [](void* context, void* data, int size) {
        auto& out = *static_cast<std::vector<std::uint8_t>*>(context);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        out.insert(out.end(), bytes, bytes + size);
    };
    std::string error;
    if (stbi_write_png_to_func(append, &png, width(), height(), 4, rgba.data(), width() * 4) == 0)
        error = "the image could not be encoded";
    else
        writeWholeFile(file, png, error);
    if (error.empty()) return true;
    Log::error("Could not write screenshot " + file.string() + ": " + error);
    return false;
}

}  // namespace engine
