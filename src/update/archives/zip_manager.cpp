/*
 * Packs single files or directory trees into zip archives and unpacks them again. Packing collects
 * everything in a writer and creates the archive file at the end, so a source that cannot be read
 * leaves that file alone. Unpacking streams each entry to a side file that takes the real name
 * once it is complete; entries finished before a failure stay. The counted form of
 * ZipFileDirectory keeps its progress in the ZipManager that the world holds, where ZipSetp
 * advances it and the getters read it.
 */
#include "update/archives/zip_manager.h"

#include <filesystem>

#include <fmt/core.h>

#include "host/base/files.h"
#include "host/base/world.h"
#include "host/io/zip_archive.h"
#include "update/folders/file_tool.h"
#include "update/logging/separater_download_logger.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFileLevel = 5;
constexpr std::size_t kChunkSize = 2048;
constexpr const char* kPartialSuffix = ".unzipping";

void CopyEntry(const host::ZipReader& archive, const host::ZipEntry& entry, const std::string& path,
               std::stop_token stop) {
  const std::stop_token world_end = host::World::StopToken();
  host::OutputFile file(path);
  archive.Stream(entry, [&](std::string_view block) {
    // Both tokens are checked for each block, so a stop takes effect at the next block and reaches
    // Extract as an exception.
    if (world_end.stop_requested()) throw host::ZipError("the app ended while " + entry.name + " was extracted");
    if (stop.stop_requested()) throw host::ZipError("the extraction of " + entry.name + " was stopped");
    file.Write(block);
    // One log line for each chunk begun: a block of 5000 bytes gives three.
    for (std::size_t at = 0; at < block.size(); at += kChunkSize) {
      SeparaterDownloadLogger::LogWithColor("*********WriteData");
    }
  });
  file.Close();
}

/// Damage shows only at an entry's end. Written in place, the remains would pass for the file from then on.
void Extract(const host::ZipReader& archive, const host::ZipEntry& entry, const std::string& target,
             std::stop_token stop) {
  SeparaterDownloadLogger::LogWithColor("*********Write");
  const std::string partial = target + kPartialSuffix;
  try {
    CopyEntry(archive, entry, partial, stop);
    fs::rename(partial, target);
  } catch (...) {
    // With an error code remove does not throw for a file that it cannot delete, so the first
    // failure is the one passed on.
    std::error_code ignored;
    fs::remove(partial, ignored);
    throw;
  }
}

void ZipOneFile(const std::string& fileToZip, const std::string& zipedFile, int level) {
  if (!host::FileExists(fileToZip)) throw host::ZipError("File " + fileToZip + " is not exist!");
  host::ZipWriter archive(host::ZipWriter::Dates::Now);
  // Only the last part of the path is stored: docs/a.txt goes in as a.txt.
  archive.Add(fs::path(fileToZip).filename(), host::ReadFile(fileToZip), level);
  FileTool::CreatFile(zipedFile, archive.Finish());
}

}  // namespace

void ZipManager::UnZip(const std::string& zipedFile, const std::string& strDirectory, bool overWrite,
                       std::stop_token stop) {
  const fs::path folder = strDirectory.empty() ? fs::current_path() : fs::path(strDirectory);
  const auto archive = host::ZipReader::FromFile(zipedFile);
  for (const host::ZipEntry& entry : archive->Entries()) {
    if (entry.name.empty()) continue;
    if (!host::StaysInside(entry.name)) {
      throw host::ZipError(fmt::format("the entry {} of {} would lead outside the folder", entry.name, zipedFile));
    }
    const fs::path target = folder / entry.name;
    FileTool::CreateDirectory(target);
    // A name that ends in a slash has no file name and stands for a folder, so there is nothing to
    // extract. An existing file is kept unless overWrite is set.
    if (target.has_filename() && (overWrite || !fs::exists(target))) Extract(*archive, entry, target, stop);
  }
}

void ZipManager::ZipFile(const std::string& fileToZip, const std::string& zipedFile) {
  ZipOneFile(fileToZip, zipedFile, kFileLevel);
}

void ZipManager::ZipFile(const std::string& fileToZip, const std::string& zipedFile, int compressionLevel,
                         int blockSize) {
  if (blockSize <= 0) throw std::invalid_argument("the block size must be positive");
  ZipOneFile(fileToZip, zipedFile, compressionLevel);
}

void ZipManager::ZipFileDirectory(const std::string& strDirectory, const std::string& zipedFile) {
  host::ZipWriter archive(host::ZipWriter::Dates::Now);
  ZipSetp(strDirectory, archive, "");
  FileTool::CreatFile(zipedFile, archive.Finish());
}

void ZipManager::ZipFileDirectory(const std::string& strDirectory, const std::string& zipedFile, int pfileCount) {
  ZipManager& progress = host::World::Get<ZipManager>();
  progress.zipIndex = 0;
  // A count above 0 also switches on the counting in ZipSetp.
  progress.zipFileCount = pfileCount;
  try {
    ZipFileDirectory(strDirectory, zipedFile);
  } catch (...) {
    // Switched off after a failure too, or a later uncounted run would go on counting.
    progress.zipFileCount = 0;
    throw;
  }
  progress.zipFileCount = 0;
}

void ZipManager::ZipSetp(const std::string& strDirectory, host::ZipWriter& s, const std::string& parentPath) {
  ZipManager& progress = host::World::Get<ZipManager>();
  for (const fs::directory_entry& entry : fs::directory_iterator(strDirectory)) {
    const std::string name = parentPath + entry.path().filename().native();
    if (entry.is_regular_file()) {
      s.Add(name, host::ReadFile(entry.path()));
      if (progress.zipFileCount > 0) ++progress.zipIndex;
    } else if (entry.is_directory() && !entry.is_symlink()) {
      // Links to directories are left out, since one that leads back up would make the walk
      // circle. A file a.txt inside sub is named sub/a.txt, and an empty directory leaves no
      // entry.
      ZipSetp(entry.path(), s, name + "/");
    }
  }
}

int ZipManager::getZipFileIndex() { return host::World::Get<ZipManager>().zipIndex; }
int ZipManager::getZipFileCount() { return host::World::Get<ZipManager>().zipFileCount; }
