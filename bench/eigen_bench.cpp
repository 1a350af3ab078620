// Peer: Eigen's Vector3d for the vector workloads.
//
// dot(), cross(), norm() and normalize() follow the same formulas as zo
// (normalize() divides each component by the norm and leaves a zero vector
// as it is), but Eigen may pair the products differently in its packets and
// lets the compiler fuse them into multiply-adds where it contracts, so the
// last bits can differ.
#include <Eigen/Core>
#include <Eigen/Geometry>

#include "suite.h"

namespace bench {
namespace {

struct EigenVector {
    typedef Eigen::Vector3d V;
    static V make(double x, double y, double z) { return V(x, y, z); }
    static void comps(const V& v, Result& r) {
        r.d.push_back(v.x());
        r.d.push_back(v.y());
        r.d.push_back(v.z());
    }
    static double dot(V& a, V& b) { return a.dot(b); }
    static void cross(V& out, V& a, V& b) { out = a.cross(b); }
    static double length(V& a) { return a.norm(); }
    static void normalize(V& a) { a.normalize(); }
    static const char* note(const std::string&) { return "products fused or paired differently"; }
};

const int registered = [] {
    add_vectors<EigenVector>("CzoVectorT", "Eigen", Expect::peer);
    return 0;
}();

}  // namespace
}  // namespace bench
