// Where the settings files lie in their folder, and how either of them is
// replaced whole: a new file beside the old one takes its name only once every
// byte of it is written, so nothing half-written ever becomes the file.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace settings {

/// The path of the file `name` in the folder `dir` (UTF-8, with the
/// platform's own separator).
std::string path_in(const std::string& dir, std::string_view name);

/// How a save went.
struct SaveResult {
    enum class Error {
        none,
        unencodable,  // a text the file cannot hold; nothing was attempted
        open,         // no new file could be made beside the old one
        write,        // the new file could not take every byte (a full disk)
        commit,       // the new file could not take the old one's name
    };
    Error error = Error::none;
    /// The system's own account of the failure, when it gave one.
    std::string detail;

    bool ok() const { return error == Error::none; }
    explicit operator bool() const { return ok(); }
};

/// The steps of a save, in order.
enum class SaveStep { open, write, commit };
/// A test's seam: called before each step; true makes that step fail as
/// the disk would (the write then stops half-way).
using SaveFault = std::function<bool(SaveStep)>;

/// Replaces the file at `path` by `bytes` whole. On any failure the old file
/// (or its absence) stays exactly as it was and no new file is left behind.
SaveResult replace_file(const std::string& path, std::string_view bytes, const SaveFault& fault = {});

}  // namespace settings
