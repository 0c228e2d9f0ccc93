#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qp::os {

// A small INI file: "[Section]" lines, then "Key=Value" lines. Section and key names
// compare without regard to ASCII case; values are kept exactly as written (no trimming
// of inner or trailing blanks, which device names may carry).
class IniFile {
public:
    explicit IniFile(std::filesystem::path path);

    // Reads the file; a missing file reads as empty, and so does anything that is not a
    // regular file (a pipe, a device), which is not opened. A UTF-8 byte-order mark at the
    // start is skipped. Returns false only when the file exists but cannot be read.
    bool load();
    // Writes the whole file through a temporary and a rename. Returns false on failure.
    bool save() const;
    // The same for the file's content in memory: parse() replaces everything held, text() is
    // what save() writes.
    void parse(std::string_view content);
    std::string text() const;

    std::string readString(const std::string& section, const std::string& key,
                           const std::string& fallback = {}) const;
    // Decimal integer; anything that is not a whole decimal number reads as `fallback`.
    int readInteger(const std::string& section, const std::string& key, int fallback) const;
    void writeString(const std::string& section, const std::string& key, const std::string& value);
    void writeInteger(const std::string& section, const std::string& key, int value);

    const std::filesystem::path& path() const { return path_; }

private:
    struct Entry {
        std::string key;
        std::string value;
    };
    // Entries keep the order of the file; the indexes find them by their lower-case names,
    // so that loading takes time in proportion to the file.
    struct Section {
        std::string name;
        std::vector<Entry> entries;
        std::unordered_map<std::string, std::size_t> entryIndex;
    };
    const Entry* find(const std::string& section, const std::string& key) const;
    Section& sectionFor(const std::string& name);  // found or added

    std::filesystem::path path_;
    std::vector<Section> sections_;
    std::unordered_map<std::string, std::size_t> sectionIndex_;
};

}  // namespace qp::os
