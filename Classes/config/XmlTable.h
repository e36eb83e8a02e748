#pragma once

#include <cstddef>
#include <map>
#include <string>

// One row of an XML table: the attributes of one element by name.
class XmlTableAttributes {
public:
    XmlTableAttributes() = default;
    virtual ~XmlTableAttributes() = default;

    // The value, or "" when the row has no such attribute.
    std::string convertToString(const std::string& name) const;
    // 0 for an empty or missing value, else the number of its leading
    // digits (clamped to the int range).
    int convertToInt(const std::string& name) const;
    // 0 for an empty or missing value, else its decimal value as a float.
    float convertToFloat(const std::string& name) const;
    // True when convertToInt is not 0 or the value is exactly "true".
    bool convertToBool(const std::string& name) const;

    // Keeps the first value of a name.
    void add(const std::string& name, const std::string& value) { m_attributes.emplace(name, value); }
    const std::map<std::string, std::string>& attributes() const { return m_attributes; }

private:
    std::map<std::string, std::string> m_attributes;
};

// The rows of an XML file whose first "XML_TABLE" element holds one child
// element per row; each row is stored under the value of its element's first
// attribute, the first row of a value winning. Owns its rows.
class XmlTable {
public:
    XmlTable() = default;
    virtual ~XmlTable();
    XmlTable(const XmlTable&) = delete;
    XmlTable& operator=(const XmlTable&) = delete;

    // Reads the file through the engine's file utilities (search paths
    // apply) and adds its rows. A missing, empty or malformed file adds none.
    void parse(std::string path);
    // The same over bytes already in memory.
    void parseData(const char* data, size_t size);

    const std::map<std::string, XmlTableAttributes*>& queryAttributes() const { return m_rows; }
    // The row stored under the key, or null; adds nothing.
    XmlTableAttributes* queryAttribute(const std::string& key) const;

private:
    std::map<std::string, XmlTableAttributes*> m_rows;
};
