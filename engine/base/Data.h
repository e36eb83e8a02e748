#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

// An owned byte buffer, e.g. the contents of a file.
class Data {
public:
    static const Data Null;

    Data() = default;
    Data(const Data& other);
    Data(Data&& other) noexcept;
    ~Data();
    Data& operator=(const Data& other);
    Data& operator=(Data&& other) noexcept;

    unsigned char* getBytes() const { return _bytes; }
    size_t getSize() const { return _size; }
    bool isNull() const { return _bytes == nullptr || _size == 0; }

    // Copies size bytes from bytes.
    void copy(const unsigned char* bytes, size_t size);
    // Takes ownership of a buffer allocated with malloc.
    void fastSet(unsigned char* bytes, size_t size);
    // Gives up ownership of the buffer (free it with free()); the Data is left empty.
    unsigned char* takeBuffer(size_t* size = nullptr);
    void clear();

    std::string toString() const { return std::string(reinterpret_cast<const char*>(_bytes), _size); }
    bool operator==(const Data& other) const;

private:
    unsigned char* _bytes = nullptr;
    size_t _size = 0;
};

} // namespace engine
