/*
 * Carries out each ViewerFileSystem call through a platform helper: drives come from the mount
 * table and volume labels, folders from poteden::readFolder, and files from RegularFile, while
 * texts are decoded to UTF-8 before the viewer gets them.
 */
#include "platform/local_file_system.h"

#include "platform/folder_entries.h"
#include "platform/regular_file.h"
#include "platform/text_decoding.h"
#include "platform/utf8_text.h"
#include "platform/volume_sources.h"

namespace poteden {

namespace {

// Lets a RegularFile serve as a ReadableFile; the file is held by value, so it closes when this
// object goes.
class LocalFile : public ReadableFile {
public:
    explicit LocalFile(RegularFile file) : file_(std::move(file)) {}

    std::uint64_t size() const override { return file_.size(); }
    std::optional<std::size_t> readAt(std::uint64_t offset, char* into, std::size_t most) override
    {
        return file_.readAt(offset, into, most);
    }

private:
    RegularFile file_;
};

}  // namespace

std::vector<Volume> LocalFileSystem::volumes() { return userVolumes(parseMountTable(readMountTable()), readVolumeLabels()); }

std::optional<FolderEntries> LocalFileSystem::readFolder(const std::string& folder, std::errc& why)
{
    // Qualified so that the free function is called, not this member again.
    return poteden::readFolder(folder, why);
}

std::unique_ptr<ReadableFile> LocalFileSystem::openFile(const std::string& path)
{
    std::optional<RegularFile> file = RegularFile::open(path.c_str());
    return file ? std::make_unique<LocalFile>(std::move(*file)) : nullptr;
}

std::string LocalFileSystem::decode(std::string_view bytes, TextEncoding encoding)
{
    // Any encoding other than Utf8 is read as code page 932.
    return utf8(encoding == TextEncoding::Utf8 ? decodeUtf8(bytes) : decodeCodePage932(bytes));
}

}  // namespace poteden
