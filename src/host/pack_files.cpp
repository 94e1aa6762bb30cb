#include "host/pack_files.h"

#include "engine/io/files.h"

using namespace engine;

namespace host {
namespace {

std::string archivePath(const std::string& archive) {
    return files::find("packs/" + archive);
}

std::string receiptPath(const std::string& archive) {
    return files::writablePath() + archive + ".receipt";
}

}  // namespace

UnzipResult unpackPack(const std::string& archive) {
    const std::string path = archivePath(archive);
    UnzipResult result = unzip(path, files::writablePath());
    // Without its receipt a pack is merely unpacked once more.
    if (result) files::write(receiptPath(archive), archiveEdition(path));
    return result;
}

bool refreshPack(const std::string& archive) {
    const std::string path = archivePath(archive);
    const std::string edition = archiveEdition(path);
    if (edition.empty()) return true;
    if (files::read(receiptPath(archive)) != edition) return static_cast<bool>(unpackPack(archive));
    return !differsFromArchive(path, files::writablePath());
}

}  // namespace host
