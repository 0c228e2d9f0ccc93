#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qp::os {

// A small INI file: "[Section]" lines, then "Key=Value" lines. Section and key names
// compare without regard to ASCII case; values are kept exactly as written (no trimming
// of inner or trailing blanks, which device names may carry).
class IniFile {
public:
    explicit IniFile(std::filesystem::path path);

    // Reads the file; a missing file reads as empty. Returns false only when the file
    // exists but cannot be read.
    bool load();
    // Writes the whole file through a temporary and a rename. Returns false on failure.
    bool save() const;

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
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };
    const Entry* find(const std::string& section, const std::string& key) const;
    Section& sectionFor(const std::string& name);  // found or added

    std::filesystem::path path_;
    std::vector<Section> sections_;
};

}  // namespace qp::os
