/*
 * Turns a glTF document into a ModelData whose indices can be used without further checks.
 * sharedModel() looks in a cache and falls back to loadFromFile(), which finds and reads the file
 * and passes its bytes to loadFromMemory(). There the JSON nesting is checked, tinygltf parses the
 * document with file access limited to one folder, and convert() copies nodes, skins, meshes and
 * animations in that order, since later parts are checked against earlier ones. Numbers held in
 * buffers pass through readAccessor(), which does the bounds checks. Errors travel up as text, and
 * a failed load leaves the output empty.
 */
#include "engine/3d/GltfLoader.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>

#include "engine/base/Data.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine::gltf {
namespace {

constexpr const char* kTag = "Sprite3D";
constexpr size_t kMaxVertices = 65535;
// tinygltf reads nested values recursively; a document nested deeper than
// any model needs is refused before it can exhaust the stack.
constexpr int kMaxJsonDepth = 64;

// Counts open brackets in one pass without recursion, so the check itself cannot run out of stack.
// Brackets inside strings do not count, which is why quotes and escapes are followed: in "a\"["
// the escaped quote does not end the string and the bracket is ignored. It does not check that
// brackets match; that is left to the parser.
bool nestingWithin(const unsigned char* text, size_t size) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (size_t i = 0; i < size; ++i) {
        const unsigned char c = text[i];
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // The limit itself is allowed: the 64th open level passes and the 65th is refused.
            if (++depth > kMaxJsonDepth) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

// The JSON text of a document: all of a .gltf, the first chunk of a .glb.
void jsonPart(const unsigned char* bytes, size_t size, bool binary, const unsigned char*& text, size_t& length) {
    text = bytes;
    length = size;
    if (!binary) return;
    // A binary document too short for its headers leaves an empty text, which passes the nesting
    // check; the parser then has to refuse it.
    length = 0;
    if (size < 20) return;
    uint32_t chunk = 0;
    // A .glb starts with a 12-byte header, then the first chunk's length (4 bytes) and type (4
    // bytes), so the JSON begins at byte 20. memcpy is used because the bytes need not be aligned
    // for a uint32_t.
    std::memcpy(&chunk, bytes + 12, 4);
    text = bytes + 20;
    // The chunk length comes from the document, so it is cut to what is really there: with 100
    // bytes in all and a stated length of 500, 80 are scanned.
    length = std::min<size_t>(chunk, size - 20);
}

// --- file access for tinygltf: the model's folder only ----------------------

struct Folder {
    std::string base; // "" when the model may read no files
};

// The part of path below the folder, or "" when path leaves it.
std::string insideFolder(const Folder& folder, const std::string& path) {
    if (folder.base.empty()) return "";
    // The slash belongs to the prefix so that a sibling folder with a longer name does not match:
    // with base "models/a", "models/a/tex/b.png" gives "tex/b.png", while "models/ab/c.png" is
    // refused.
    const std::string prefix = folder.base.back() == '/' ? folder.base : folder.base + "/";
    if (path.compare(0, prefix.size(), prefix) != 0) return "";
    std::string rel = path.substr(prefix.size());
    if (rel.empty() || rel.front() == '/' || rel.find('\\') != std::string::npos ||
        rel.find('\0') != std::string::npos) {
        return "";
    }
    size_t start = 0;
    while (start <= rel.size()) {
        size_t end = rel.find('/', start);
        if (end == std::string::npos) end = rel.size();
        // Only a whole path part equal to ".." is refused; a name such as "a..b.png" passes. Any
        // such part is enough, even where the path would come back into the folder, as in
        // "x/../y.bin".
        if (rel.compare(start, end - start, "..") == 0 && end - start == 2) return "";
        start = end + 1;
    }
    return rel;
}

bool fileExists(const std::string& path, void* user) {
    const auto* folder = static_cast<const Folder*>(user);
    return !insideFolder(*folder, path).empty() && FileUtils::getInstance()->isFileExist(path);
}

// No expansion: a file name in a model is taken as written.
std::string expandFilePath(const std::string& path, void*) { return path; }

bool readWholeFile(std::vector<unsigned char>* out, std::string* err, const std::string& path, void* user) {
    const auto* folder = static_cast<const Folder*>(user);
    // The folder is checked here as well as in fileExists(), so reading does not depend on that
    // callback having been asked first.
    if (insideFolder(*folder, path).empty()) {
        if (err) *err = "outside the model's folder";
        return false;
    }
    Data data = FileUtils::getInstance()->getDataFromFile(path);
    if (data.isNull()) {
        if (err) *err = "cannot read";
        return false;
    }
    out->assign(data.getBytes(), data.getBytes() + data.getSize());
    return true;
}

bool writeWholeFile(std::string* err, const std::string&, const std::vector<unsigned char>&, void*) {
    if (err) *err = "models are read only";
    return false;
}

// Pictures are loaded by the texture cache, not here.
bool skipImage(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
    // Returning true lets the load go on without pixels; textureFileOf() later needs only the
    // picture's uri.
    return true;
}

// --- accessors -------------------------------------------------------------

int componentSize(int type) {
    switch (type) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return 1;
    case TINYGLTF_COMPONENT_TYPE_SHORT:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return 2;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return 4;
    // readAccessor() checks the type against its list of allowed ones before it asks for the size,
    // so 0 never becomes an element size there.
    default: return 0;
    }
}

int componentCount(int type) {
    switch (type) {
    case TINYGLTF_TYPE_SCALAR: return 1;
    case TINYGLTF_TYPE_VEC2: return 2;
    case TINYGLTF_TYPE_VEC3: return 3;
    case TINYGLTF_TYPE_VEC4: return 4;
    case TINYGLTF_TYPE_MAT4: return 16;
    default: return 0;
    }
}

// Reads one number at an address that may be unaligned, hence the memcpy. Normalized integers are
// scaled to 0..1, or to -1..1 when signed. A double holds every value of these types exactly,
// 32-bit indices included, which a float would not.
double readComponent(const unsigned char* p, int type, bool normalized) {
    switch (type) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: {
        int8_t v;
        std::memcpy(&v, p, 1);
        // The signed range has one more negative value than positive ones: -128 / 127 is about
        // -1.008 and is held at -1.
        return normalized ? std::max(double(v) / 127.0, -1.0) : v;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return normalized ? *p / 255.0 : *p;
    case TINYGLTF_COMPONENT_TYPE_SHORT: {
        int16_t v;
        std::memcpy(&v, p, 2);
        return normalized ? std::max(double(v) / 32767.0, -1.0) : v;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        uint16_t v;
        std::memcpy(&v, p, 2);
        return normalized ? v / 65535.0 : v;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
        uint32_t v;
        std::memcpy(&v, p, 4);
        return v;
    }
    default: {
        float v;
        std::memcpy(&v, p, 4);
        return v;
    }
    }
}

// What an accessor may hold where it is used.
struct Want {
    int type;                    // TINYGLTF_TYPE_*
    std::vector<int> components; // allowed TINYGLTF_COMPONENT_TYPE_*
    // Names the data in error messages, as in "positions: wrong element type".
    const char* what;
};

// Reads the accessor's elements, components in a row; false with the reason.
bool readAccessor(const tinygltf::Model& m, int index, const Want& want, std::vector<double>& out, size_t& count,
                  std::string& error) {
    auto fail = [&](const std::string& why) {
        error = std::string(want.what) + ": " + why;
        return false;
    };
    // Callers pass -1 for an attribute that is absent, so a missing required attribute ends here
    // as an error.
    if (index < 0 || size_t(index) >= m.accessors.size()) return fail("no such accessor");
    const tinygltf::Accessor& a = m.accessors[size_t(index)];
    if (a.sparse.isSparse) return fail("sparse accessors are not supported");
    if (a.type != want.type) return fail("wrong element type");
    if (std::find(want.components.begin(), want.components.end(), a.componentType) == want.components.end()) {
        return fail("wrong component type");
    }
    if (a.bufferView < 0 || size_t(a.bufferView) >= m.bufferViews.size()) return fail("no such buffer view");
    const tinygltf::BufferView& view = m.bufferViews[size_t(a.bufferView)];
    if (view.buffer < 0 || size_t(view.buffer) >= m.buffers.size()) return fail("no such buffer");
    const std::vector<unsigned char>& buffer = m.buffers[size_t(view.buffer)].data;
    // Written as a subtraction after the first test, because byteOffset + byteLength could wrap
    // around and seem to fit.
    if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset) {
        return fail("buffer view outside its buffer");
    }
    const size_t csize = size_t(componentSize(a.componentType));
    const size_t comps = size_t(componentCount(a.type));
    const size_t elem = csize * comps;
    // A stride of 0 in the document means tightly packed elements. As elem is at least 1 for the
    // types let through above, the stride is never 0 when it is used as a divisor below.
    const size_t stride = view.byteStride == 0 ? elem : view.byteStride;
    if (stride < elem || stride > 252) return fail("bad byte stride");
    count = a.count;
    out.clear();
    // An accessor without elements is a success with an empty result; callers that need data check
    // the count themselves.
    if (count == 0) return true;
    // The last element must end inside the view, but it needs no full stride after it. With a view
    // of 100 bytes, offset 4, elements of 12 bytes and stride 16, (100 - 4 - 12) / 16 = 5, so up
    // to 6 elements fit; the sixth ends at byte 96. Dividing avoids the overflow that count *
    // stride could cause, and this must come before the resize so that a huge count cannot ask for
    // memory.
    if (a.byteOffset > view.byteLength || view.byteLength - a.byteOffset < elem ||
        count - 1 > (view.byteLength - a.byteOffset - elem) / stride) {
        return fail("accessor outside its buffer view");
    }
    out.resize(count * comps);
    const unsigned char* base = buffer.data() + view.byteOffset + a.byteOffset;
    for (size_t i = 0; i < count; ++i) {
        for (size_t c = 0; c < comps; ++c) {
            double v = readComponent(base + i * stride + c * csize, a.componentType, a.normalized);
            // NaN makes every ordering comparison false, so it would slip through later range
            // checks such as the one on key times.
            if (!std::isfinite(v)) return fail("a number that is not finite");
            out[i * comps + c] = v;
        }
    }
    return true;
}

constexpr int F = TINYGLTF_COMPONENT_TYPE_FLOAT;
constexpr int UB = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
constexpr int US = TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT;
constexpr int UI = TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;

// --- the parts of a model ------------------------------------------------------

bool finiteAll(const std::vector<double>& v) {
    // An empty list counts as finite, so optional fields that a node leaves out pass.
    return std::all_of(v.begin(), v.end(), [](double d) { return std::isfinite(d); });
}

// Fills the nodes in document order, so that node numbers used elsewhere in the document stay
// valid as indices. It then sets each node's parent from the child lists, proves that the result
// has no cycles, and builds out.order, in which parents come before their children.
bool convertNodes(const tinygltf::Model& m, ModelData& out, std::string& error) {
    const size_t n = m.nodes.size();
    out.nodes.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const tinygltf::Node& src = m.nodes[i];
        ModelNode& node = out.nodes[i];
        node.name = src.name;
        if (!finiteAll(src.translation) || !finiteAll(src.rotation) || !finiteAll(src.scale) ||
            !finiteAll(src.matrix)) {
            error = "node " + std::to_string(i) + ": a number that is not finite";
            return false;
        }
        if (src.matrix.size() == 16) {
            float cols[16];
            for (int k = 0; k < 16; ++k) cols[k] = float(src.matrix[size_t(k)]);
            node.hasMatrix = true;
            node.matrix = Mat4(cols);
        } else if (!src.matrix.empty()) {
            error = "node " + std::to_string(i) + ": a matrix needs 16 numbers";
            return false;
        }
        // Translation, rotation and scale are taken only when they have the right length;
        // otherwise the node keeps its default for that part.
        if (src.translation.size() == 3) {
            node.translation = Vec3(float(src.translation[0]), float(src.translation[1]), float(src.translation[2]));
        }
        if (src.rotation.size() == 4) {
            node.rotation = {float(src.rotation[0]), float(src.rotation[1]), float(src.rotation[2]),
                             float(src.rotation[3])};
            node.rotation.normalize();
        }
        if (src.scale.size() == 3) node.scale = Vec3(float(src.scale[0]), float(src.scale[1]), float(src.scale[2]));
    }
    for (size_t i = 0; i < n; ++i) {
        for (int child : m.nodes[i].children) {
            // A child that already has a parent is refused, which also catches the same child
            // listed twice. This single-parent rule is what lets the walk below follow one parent
            // chain for each node.
            if (child < 0 || size_t(child) >= n || size_t(child) == i || out.nodes[size_t(child)].parent != -1) {
                error = "node " + std::to_string(i) + ": bad child " + std::to_string(child);
                return false;
            }
            out.nodes[size_t(child)].parent = int(i);
        }
    }
    // Depths by following parents; a walk longer than the node count is a cycle.
    std::vector<size_t> depth(n, 0);
    for (size_t i = 0; i < n; ++i) {
        size_t d = 0;
        for (int p = out.nodes[i].parent; p >= 0; p = out.nodes[size_t(p)].parent) {
            // A chain without a cycle has at most n - 1 parents. For two nodes that are each
            // other's child, d reaches 3 with n = 2 and the walk stops instead of running forever.
            if (++d > n) {
                error = "the nodes form a cycle";
                return false;
            }
        }
        depth[i] = d;
    }
    out.order.resize(n);
    for (size_t i = 0; i < n; ++i) out.order[i] = int(i);
    // Sorting by depth lets one pass over the order compute each parent's transform before its
    // children need it. Being stable, it keeps document order within a depth: depths 1, 0, 0 give
    // the order 1, 2, 0.
    std::stable_sort(out.order.begin(), out.order.end(),
                     [&depth](int a, int b) { return depth[size_t(a)] < depth[size_t(b)]; });
    return true;
}

// Needs convertNodes() to have run, because joints are checked against out.nodes. Skins keep their
// document order, as meshes refer to them by index.
bool convertSkins(const tinygltf::Model& m, ModelData& out, std::string& error) {
    for (size_t s = 0; s < m.skins.size(); ++s) {
        const tinygltf::Skin& src = m.skins[s];
        ModelSkin skin;
        if (src.joints.empty() || src.joints.size() > size_t(MAX_JOINTS)) {
            error = "skin " + std::to_string(s) + ": needs 1 to " + std::to_string(MAX_JOINTS) + " joints";
            return false;
        }
        for (int j : src.joints) {
            if (j < 0 || size_t(j) >= out.nodes.size()) {
                error = "skin " + std::to_string(s) + ": bad joint " + std::to_string(j);
                return false;
            }
            skin.joints.push_back(j);
        }
        // Inverse bind matrices are optional in a document; without them each joint uses the
        // identity. When they are given, more than one per joint is accepted and the surplus
        // ignored, but fewer is an error.
        skin.inverseBindMatrices.assign(skin.joints.size(), Mat4::IDENTITY);
        if (src.inverseBindMatrices >= 0) {
            std::vector<double> values;
            size_t count = 0;
            if (!readAccessor(m, src.inverseBindMatrices, {TINYGLTF_TYPE_MAT4, {F}, "inverse bind matrices"}, values,
                              count, error)) {
                return false;
            }
            if (count < skin.joints.size()) {
                error = "skin " + std::to_string(s) + ": too few inverse bind matrices";
                return false;
            }
            for (size_t j = 0; j < skin.joints.size(); ++j) {
                float cols[16];
                for (size_t k = 0; k < 16; ++k) cols[k] = float(values[j * 16 + k]);
                skin.inverseBindMatrices[j] = Mat4(cols);
            }
        }
        out.skins.push_back(std::move(skin));
    }
    return true;
}

// The base-colour picture of a material, when it is a file.
std::string textureFileOf(const tinygltf::Model& m, int material) {
    if (material < 0 || size_t(material) >= m.materials.size()) return "";
    int texture = m.materials[size_t(material)].pbrMetallicRoughness.baseColorTexture.index;
    if (texture < 0 || size_t(texture) >= m.textures.size()) return "";
    int image = m.textures[size_t(texture)].source;
    if (image < 0 || size_t(image) >= m.images.size()) return "";
    const std::string& uri = m.images[size_t(image)].uri;
    if (uri.empty() || uri.compare(0, 5, "data:") == 0) return "";
    return uri;
}

// Builds one mesh from one primitive. Expects skinIndex to be -1 or a valid index into data.skins,
// which convertMeshes() checks first. The accessor for each vertex attribute must have exactly one
// element per vertex, because the loops below index them all by the vertex count.
bool convertPrimitive(const tinygltf::Model& m, const tinygltf::Primitive& prim, int skinIndex, const ModelData& data,
                      ModelMesh& mesh, std::string& error) {
    auto attribute = [&prim](const char* name) {
        auto it = prim.attributes.find(name);
        return it == prim.attributes.end() ? -1 : it->second;
    };
    std::vector<double> positions, uvs, joints, weights, indices;
    size_t count = 0, n = 0;
    if (!readAccessor(m, attribute("POSITION"), {TINYGLTF_TYPE_VEC3, {F}, "positions"}, positions, count, error)) {
        return false;
    }
    // Indices are stored as uint16_t, so with this limit the highest one is 65534 and fits.
    if (count > kMaxVertices) {
        error = "a mesh has more than 65535 vertices";
        return false;
    }
    if (attribute("TEXCOORD_0") >= 0) {
        if (!readAccessor(m, attribute("TEXCOORD_0"), {TINYGLTF_TYPE_VEC2, {F, UB, US}, "texture coordinates"}, uvs, n,
                          error)) {
            return false;
        }
        if (n != count) {
            error = "texture coordinates: not one per vertex";
            return false;
        }
    }
    // Without a skin, or with only one of the two attributes, the mesh is treated as rigid and
    // moves with its node.
    const bool skinned = skinIndex >= 0 && attribute("JOINTS_0") >= 0 && attribute("WEIGHTS_0") >= 0;
    if (skinned) {
        if (!readAccessor(m, attribute("JOINTS_0"), {TINYGLTF_TYPE_VEC4, {UB, US}, "joints"}, joints, n, error)) {
            return false;
        }
        if (n != count) {
            error = "joints: not one set per vertex";
            return false;
        }
        if (!readAccessor(m, attribute("WEIGHTS_0"), {TINYGLTF_TYPE_VEC4, {F, UB, US}, "weights"}, weights, n, error)) {
            return false;
        }
        if (n != count) {
            error = "weights: not one set per vertex";
            return false;
        }
        const size_t jointCount = data.skins[size_t(skinIndex)].joints.size();
        for (double j : joints) {
            // Every joint number is checked, even where its weight is zero, since these values
            // later index the joint palette.
            if (j >= double(jointCount)) {
                error = "joints: index beyond the skin";
                return false;
            }
        }
    }
    mesh.skin = skinned ? skinIndex : -1;
    mesh.vertices.resize(count);
    for (size_t i = 0; i < count; ++i) {
        ModelVertex& v = mesh.vertices[i];
        for (size_t c = 0; c < 3; ++c) v.position[c] = float(positions[i * 3 + c]);
        v.texCoord[0] = uvs.empty() ? 0.0f : float(uvs[i * 2]);
        v.texCoord[1] = uvs.empty() ? 0.0f : float(uvs[i * 2 + 1]);
        float sum = 0.0f;
        for (size_t c = 0; c < 4; ++c) {
            v.joints[c] = skinned ? float(joints[i * 4 + c]) : 0.0f;
            // A rigid vertex gets weight 1 on joint 0, so it can take the same path as a skinned
            // one with a palette of a single matrix. Negative weights are cut to 0 before the sum
            // is taken.
            v.weights[c] = skinned ? std::max(0.0f, float(weights[i * 4 + c])) : (c == 0 ? 1.0f : 0.0f);
            sum += v.weights[c];
        }
        // Weights add up to one; none at all binds the vertex to the first joint.
        if (sum > 0.0f) {
            // Weights of 2, 1, 1, 0 become 0.5, 0.25, 0.25, 0.
            for (float& w : v.weights) w /= sum;
        } else {
            v.weights[0] = 1.0f;
            v.joints[0] = 0.0f;
        }
    }
    if (prim.indices >= 0) {
        if (!readAccessor(m, prim.indices, {TINYGLTF_TYPE_SCALAR, {UB, US, UI}, "indices"}, indices, n, error)) {
            return false;
        }
        mesh.indices.reserve(n);
        for (double index : indices) {
            // The check comes before the cast: an index of 65536 would otherwise turn into 0 and
            // point to the wrong vertex.
            if (index >= double(count)) {
                error = "indices: beyond the vertices";
                return false;
            }
            mesh.indices.push_back(uint16_t(index));
        }
    } else {
        // Without indices, each three vertices in a row form a triangle, so plain ascending
        // indices let both kinds be drawn the same way.
        for (size_t i = 0; i < count; ++i) mesh.indices.push_back(uint16_t(i));
    }
    if (mesh.indices.size() % 3 != 0) {
        error = "indices: not whole triangles";
        return false;
    }
    mesh.textureFile = textureFileOf(m, prim.material);
    return true;
}

// Starts from the nodes, not from the mesh list: a mesh used by two nodes is converted twice, each
// copy with its own node and skin, and a mesh no node uses is left out.
bool convertMeshes(const tinygltf::Model& m, ModelData& out, std::string& error) {
    for (size_t i = 0; i < m.nodes.size(); ++i) {
        const tinygltf::Node& node = m.nodes[i];
        if (node.mesh < 0) continue;
        if (size_t(node.mesh) >= m.meshes.size()) {
            error = "node " + std::to_string(i) + ": no such mesh";
            return false;
        }
        int skin = node.skin;
        if (skin >= 0 && size_t(skin) >= out.skins.size()) {
            error = "node " + std::to_string(i) + ": no such skin";
            return false;
        }
        const tinygltf::Mesh& src = m.meshes[size_t(node.mesh)];
        for (const tinygltf::Primitive& prim : src.primitives) {
            // Only triangles are drawn.
            if (prim.mode != -1 && prim.mode != TINYGLTF_MODE_TRIANGLES) continue;
            ModelMesh mesh;
            mesh.name = src.name.empty() ? node.name : src.name;
            mesh.node = int(i);
            if (!convertPrimitive(m, prim, skin, out, mesh, error)) {
                error = "mesh \"" + mesh.name + "\": " + error;
                return false;
            }
            out.meshes.push_back(std::move(mesh));
        }
    }
    if (out.meshes.empty()) {
        error = "no triangle meshes";
        return false;
    }
    return true;
}

bool convertAnimations(const tinygltf::Model& m, ModelData& out, std::string& error) {
    for (size_t a = 0; a < m.animations.size(); ++a) {
        const tinygltf::Animation& src = m.animations[a];
        ModelAnimation anim;
        anim.name = src.name;
        auto fail = [&](const std::string& why) {
            // The argument may be error itself, as in fail(error) below; this works because the
            // whole text is built before it is assigned.
            error = "animation \"" + src.name + "\": " + why;
            return false;
        };
        for (const tinygltf::AnimationChannel& ch : src.channels) {
            AnimationCurve curve;
            int width = 3;
            if (ch.target_path == "translation") {
                curve.path = AnimationCurve::Path::TRANSLATION;
            } else if (ch.target_path == "rotation") {
                curve.path = AnimationCurve::Path::ROTATION;
                width = 4;
            } else if (ch.target_path == "scale") {
                curve.path = AnimationCurve::Path::SCALE;
            } else {
                // Skipped before the node and sampler checks, so such a channel cannot make the
                // load fail. The animation is kept even if no curve is left in it.
                continue; // morph weights: no morph targets here
            }
            if (ch.target_node < 0 || size_t(ch.target_node) >= out.nodes.size()) return fail("no such node");
            if (ch.sampler < 0 || size_t(ch.sampler) >= src.samplers.size()) return fail("no such sampler");
            curve.node = ch.target_node;
            const tinygltf::AnimationSampler& sampler = src.samplers[size_t(ch.sampler)];
            const bool cubic = sampler.interpolation == "CUBICSPLINE";
            curve.step = sampler.interpolation == "STEP";
            std::vector<double> times, values;
            size_t keys = 0, n = 0;
            if (!readAccessor(m, sampler.input, {TINYGLTF_TYPE_SCALAR, {F}, "key times"}, times, keys, error)) {
                return fail(error);
            }
            if (keys == 0) return fail("no keys");
            for (size_t k = 0; k < keys; ++k) {
                // Equal neighbouring times are allowed: 0, 0.5, 0.5, 1 passes, so code that
                // divides by the gap between two keys must expect 0.
                if (times[k] < 0.0 || (k > 0 && times[k] < times[k - 1])) return fail("key times not ascending");
            }
            const int type = width == 4 ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3;
            if (!readAccessor(m, sampler.output, {type, {F}, "key values"}, values, n, error)) return fail(error);
            if (n != (cubic ? keys * 3 : keys)) return fail("not one value per key");
            curve.times.assign(times.begin(), times.end());
            // Cubic keys hold in-tangent, value, out-tangent: the values are kept.
            for (size_t k = 0; k < keys; ++k) {
                // Index of the key's first number. For a cubic rotation, key 2 starts at (2 * 3 +
                // 1) * 4 = 28, past its in-tangent; for other modes it starts at 2 * 4 = 8.
                size_t at = (cubic ? k * 3 + 1 : k) * size_t(width);
                for (int c = 0; c < width; ++c) curve.values.push_back(float(values[at + size_t(c)]));
            }
            // The animation lasts as long as its longest curve; shorter curves end earlier.
            anim.duration = std::max(anim.duration, curve.times.back());
            anim.curves.push_back(std::move(curve));
        }
        out.animations.push_back(std::move(anim));
    }
    return true;
}

bool convert(const tinygltf::Model& m, ModelData& out, std::string& error) {
    // The order matters: skins and animations are checked against the converted nodes, and meshes
    // against the converted skins. The first failure stops the chain, so its reason is kept.
    return convertNodes(m, out, error) && convertSkins(m, out, error) && convertMeshes(m, out, error) &&
           convertAnimations(m, out, error);
}

std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

} // namespace

bool loadFromMemory(const unsigned char* bytes, size_t size, const std::string& baseDir, ModelData& out,
                    std::string& error) {
    out = ModelData();
    if (!bytes || size == 0) {
        error = "empty document";
        return false;
    }
    // The size is passed to tinygltf as an unsigned int below; the limit keeps that cast from
    // cutting it.
    if (size > 0x7fffffffu) {
        error = "document too large";
        return false;
    }
    Folder folder{baseDir};
    tinygltf::TinyGLTF loader;
    // The callbacks get the address of the local folder as their user pointer, so folder must live
    // until parsing is done.
    loader.SetFsCallbacks({&fileExists, &expandFilePath, &readWholeFile, &writeWholeFile, &folder});
    loader.SetImageLoader(&skipImage, nullptr);
    tinygltf::Model model;
    std::string err, warn;
    const bool binary = size >= 4 && std::memcmp(bytes, "glTF", 4) == 0;
    const unsigned char* text = nullptr;
    size_t textLength = 0;
    jsonPart(bytes, size, binary, text, textLength);
    // Must run before the parser sees the text, as the parser is what would recurse.
    if (!nestingWithin(text, textLength)) {
        error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return false;
    }
    const bool ok = binary ? loader.LoadBinaryFromMemory(&model, &err, &warn, bytes, unsigned(size), baseDir)
                           : loader.LoadASCIIFromString(&model, &err, &warn, reinterpret_cast<const char*>(bytes),
                                                        unsigned(size), baseDir);
    if (!ok) {
        error = err.empty() ? "not a glTF document" : err;
        while (!error.empty() && error.back() == '\n') error.pop_back();
        return false;
    }
    if (!convert(model, out, error)) {
        // Conversion may fail halfway; clearing keeps a caller from seeing nodes without their
        // meshes.
        out = ModelData();
        return false;
    }
    // A picture named by the model is a file of its folder, or none.
    for (ModelMesh& mesh : out.meshes) {
        if (mesh.textureFile.empty()) continue;
        std::string path = baseDir + "/" + mesh.textureFile;
        // With baseDir "models/a", "skin.png" becomes "models/a/skin.png", while "../skin.png"
        // becomes "" and the model still loads, without a picture.
        mesh.textureFile = insideFolder(folder, path).empty() ? std::string() : path;
    }
    return true;
}

bool loadFromFile(const std::string& path, ModelData& out, std::string& error) {
    FileUtils* files = FileUtils::getInstance();
    const std::string full = files->fullPathForFilename(path);
    if (full.empty()) {
        error = "no such file";
        return false;
    }
    Data data = files->getDataFromFile(full);
    if (data.isNull()) {
        error = "cannot read the file";
        return false;
    }
    std::string base = folderOf(full);
    // An empty base would forbid all external files, so a model named without a folder uses "."
    // and can still read the files beside it.
    if (base.empty()) base = ".";
    return loadFromMemory(data.getBytes(), data.getSize(), base, out, error);
}

std::shared_ptr<const ModelData> sharedModel(const std::string& path) {
    static std::mutex mutex;
    // Weak pointers keep the cache from holding models alive: once the last user lets go, the
    // entry expires and the next request loads the file again. The key is the path as given, so
    // two spellings of the same file are separate entries.
    static std::map<std::string, std::weak_ptr<const ModelData>> loaded;
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto it = loaded.find(path);
        if (it != loaded.end()) {
            // lock() tests and takes a share in one step, so the model cannot vanish between the
            // check and the return.
            if (auto model = it->second.lock()) return model;
        }
    }
    auto model = std::make_shared<ModelData>();
    std::string error;
    if (!loadFromFile(path, *model, error)) {
        log(LOG_ERROR, kTag, "cannot load model %s: %s", path.c_str(), error.c_str());
        // Failures are not remembered; the next request tries again and logs again.
        return nullptr;
    }
    // The mutex is free while the file is read, so requests for other models do not wait for it;
    // it is taken again only to store the entry.
    std::lock_guard<std::mutex> lock(mutex);
    loaded[path] = model;
    return model;
}

} // namespace engine::gltf
