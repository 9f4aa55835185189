#pragma once
// The changes an update makes to the file system, behind one interface so that tests
// can make any of them fail. Each returns 0 or the errno value of the failure.

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace update {

class FileOps {
public:
    virtual ~FileOps() = default;

    // Copies the regular file `from` to the new file `to` (which must not exist) with
    // the same permission bits; on failure `to` is gone again.
    virtual int CopyFile(const std::string& from, const std::string& to) = 0;
    // rename(2): replaces a file at `to` in one step.
    virtual int Rename(const std::string& from, const std::string& to) = 0;
    // A new folder with exactly the permission bits `mode` (no umask).
    virtual int MakeFolder(const std::string& path, mode_t mode) = 0;
    virtual int RemoveFile(const std::string& path) = 0;
    // An empty folder.
    virtual int RemoveFolder(const std::string& path) = 0;
    // A file, or a folder with everything in it; links are removed, never followed.
    virtual int RemoveTree(const std::string& path) = 0;
};

// What is at `path`, a link not followed: not_found when there is nothing.
std::filesystem::file_type TypeOf(const std::string& path);

// The real file system.
class SystemFileOps : public FileOps {
public:
    int CopyFile(const std::string& from, const std::string& to) override;
    int Rename(const std::string& from, const std::string& to) override;
    int MakeFolder(const std::string& path, mode_t mode) override;
    int RemoveFile(const std::string& path) override;
    int RemoveFolder(const std::string& path) override;
    int RemoveTree(const std::string& path) override;
};

}  // namespace update
