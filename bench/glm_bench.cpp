// Peer: glm's dvec3 for the vector workloads.
//
// glm::dot, glm::cross and glm::length compute the same products and sums
// in the same order as zo, but let the compiler fuse them into multiply-adds
// where it contracts (GCC with -march=native on a processor with FMA), so
// their last bits can differ there. glm::normalize multiplies by
// 1 / sqrt(dot(v, v)) instead of dividing by the length, and turns a zero
// vector into NaNs where zo leaves it unchanged.
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "suite.h"

namespace bench {
namespace {

struct GlmVector {
    typedef glm::dvec3 V;
    static V make(double x, double y, double z) { return V(x, y, z); }
    static void comps(const V& v, Result& r) {
        r.d.push_back(v.x);
        r.d.push_back(v.y);
        r.d.push_back(v.z);
    }
    static double dot(V& a, V& b) { return glm::dot(a, b); }
    static void cross(V& out, V& a, V& b) { out = glm::cross(a, b); }
    static double length(V& a) { return glm::length(a); }
    static void normalize(V& a) { a = glm::normalize(a); }
    static const char* note(const std::string& w) {
        if (w == "normalize") return "glm multiplies by 1/sqrt, and a zero vector gives NaN";
        return "products fused into multiply-adds";
    }
};

const int registered = [] {
    add_vectors<GlmVector>("CzoVectorT", "glm", Expect::peer);
    return 0;
}();

}  // namespace
}  // namespace bench
