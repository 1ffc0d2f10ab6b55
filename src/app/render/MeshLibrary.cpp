/*
 * Generates the unit meshes as flat lists of corners, three per triangle. Build picks a generator
 * by kind and detail, and the shapes are put together from Quad and Lathe or directly from Tri.
 * Triangles are added through Tri, which settles the winding from a reference point, so the
 * generators may list corners in either direction but must supply a point on the inner side of
 * each face.
 */
#include "app/render/MeshLibrary.h"

#include <array>
#include <cmath>

namespace {
constexpr float Pi = 3.14159265358979f;

// Adds a triangle, flipping it if needed so that its face normal points away from `inside`.
void Tri(std::vector<Vec3>& out, Vec3 a, Vec3 b, Vec3 c, Vec3 inside) {
    // Only the sign of the dot product matters, so the normal is left unnormalised. `inside` must
    // lie off the triangle's plane: on it the product is 0 and the winding stays as given.
    const Vec3 n = glm::cross(b - a, c - a);
    if (glm::dot(n, (a + b + c) / 3.f - inside) < 0.f) std::swap(b, c);
    out.insert(out.end(), {a, b, c});
}

// The corners must follow the outline, since the split runs along the diagonal a-c; listing them
// crosswise would produce overlapping triangles.
void Quad(std::vector<Vec3>& out, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 inside) {
    Tri(out, a, b, c, inside);
    Tri(out, a, c, d, inside);
}

std::vector<Vec3> Sphere(bool coarse) {
    // Icosahedron subdivided once: 80 faces, a round but clearly faceted ball (20 when coarse).
    const float t = (1.f + std::sqrt(5.f)) / 2.f;
    std::vector<Vec3> v = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0}, {0, -1, t}, {0, 1, t},
                           {0, -1, -t}, {0, 1, -t}, {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    const int faces[20][3] = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                              {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
                              {3, 8, 9},  {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    std::vector<Vec3> out;
    // Projects a point onto the sphere of radius 0.5. The length of the input is irrelevant, so an
    // edge midpoint can be passed as the plain sum of its two ends.
    auto p = [](Vec3 x) { return glm::normalize(x) * 0.5f; };
    for (auto& f : faces) {
        const Vec3 a = p(v[f[0]]), b = p(v[f[1]]), c = p(v[f[2]]);
        if (coarse) {
            // Scaled so the faceted ball still spans 1 along each axis, like the fine one.
            const float k = std::sqrt(1.f + t * t) / t;
            // The largest coordinate of a projected corner is 0.5 * t / sqrt(1 + t * t), about
            // 0.425; multiplying by k, about 1.176, brings it to 0.5.
            Tri(out, a * k, b * k, c * k, Vec3(0));
            continue;
        }
        // Neighbouring faces compute the same midpoint for their shared edge, so no cracks open.
        // Each face becomes three corner triangles and a middle one: 20 * 4 = 80.
        const Vec3 ab = p(a + b), bc = p(b + c), ca = p(c + a);
        Tri(out, a, ab, ca, Vec3(0));
        Tri(out, b, bc, ab, Vec3(0));
        Tri(out, c, ca, bc, Vec3(0));
        Tri(out, ab, bc, ca, Vec3(0));
    }
    return out;
}

// A ring-based solid of revolution around y: rings of (radius, y), closed by caps when the end
// rings have a radius.
std::vector<Vec3> Lathe(const std::vector<std::pair<float, float>>& rings, int segments) {
    std::vector<Vec3> out;
    auto at = [&](int ring, int seg) {
        const float a = 2.f * Pi * seg / segments;
        return Vec3(std::cos(a) * rings[ring].first, rings[ring].second, std::sin(a) * rings[ring].first);
    };
    for (size_t r = 0; r + 1 < rings.size(); ++r) {
        // A point on the axis at the band's middle height serves as the inner side for all faces
        // of that band.
        const Vec3 axis(0, (rings[r].second + rings[r + 1].second) * 0.5f, 0);
        for (int s = 0; s < segments; ++s) {
            const Vec3 a = at(r, s), b = at(r, s + 1), c = at(r + 1, s + 1), d = at(r + 1, s);
            // A ring with almost no radius is a single point, so one triangle of the quad would
            // have no area. The band then gets one triangle per segment: a and b coincide at a
            // lower tip, c and d at an upper one.
            if (rings[r].first < 1e-5f) Tri(out, a, c, d, axis);
            else if (rings[r + 1].first < 1e-5f) Tri(out, a, b, c, axis);
            else Quad(out, a, b, c, d, axis);
        }
    }
    for (int end : {0, static_cast<int>(rings.size()) - 1}) {
        if (rings[end].first < 1e-5f) continue;
        const Vec3 center(0, rings[end].second, 0);
        // The reference point is one unit into the solid from the cap, which assumes that the
        // rings are listed from bottom to top.
        const Vec3 inside(0, rings[end].second + (end == 0 ? 1.f : -1.f), 0);
        for (int s = 0; s < segments; ++s) Tri(out, center, at(end, s), at(end, s + 1), inside);
    }
    return out;
}

// Two quarter-circle arcs of rings, centred at y = -0.5 and y = 0.5; the band between their widest
// rings forms the straight wall. Lowest has rings at y = -1, -0.5, 0.5 and 1, so with six segments
// it gets 6 + 12 + 6 = 24 triangles.
std::vector<Vec3> Capsule(MeshDetail detail) {
    std::vector<std::pair<float, float>> rings;
    const int cap = detail == MeshDetail::Fine ? 3 : detail == MeshDetail::Coarse ? 2 : 1;
    for (int i = 0; i <= cap; ++i) {
        const float a = -Pi / 2 + (Pi / 2) * i / cap;
        // At i = 0 the cosine is only nearly zero in floats, which is why Lathe tests the radius
        // against a small threshold.
        rings.emplace_back(0.5f * std::cos(a), -0.5f + 0.5f * std::sin(a));
    }
    for (int i = 0; i <= cap; ++i) {
        const float a = (Pi / 2) * i / cap;
        rings.emplace_back(0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a));
    }
    return Lathe(rings, detail == MeshDetail::Fine ? 12 : detail == MeshDetail::Coarse ? 8 : 6);
}
}  // namespace

namespace MeshLibrary {
void AppendBox(std::vector<Vec3>& out, Vec3 c, Vec3 size) {
    const Vec3 h = size * 0.5f;
    std::array<Vec3, 8> p;
    // Bits 0, 1 and 2 of the index select the + side in x, y and z: corner 5 (binary 101) is +x,
    // -y, +z. Each face below uses the four corners sharing one bit, in outline order.
    for (int i = 0; i < 8; ++i) p[i] = c + Vec3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
    Quad(out, p[0], p[1], p[3], p[2], c);  // -z
    Quad(out, p[4], p[5], p[7], p[6], c);  // +z
    Quad(out, p[0], p[2], p[6], p[4], c);  // -x
    Quad(out, p[1], p[3], p[7], p[5], c);  // +x
    Quad(out, p[0], p[1], p[5], p[4], c);  // -y
    Quad(out, p[2], p[3], p[7], p[6], c);  // +y
}

void AppendPrism(std::vector<Vec3>& out, Vec3 lo, Vec3 hi) {
    const float mx = (lo.x + hi.x) * 0.5f;
    const Vec3 inside = (lo + hi) * 0.5f;
    // The a and b corners span the flat side at hi.z, and c is the edge at lo.z, halfway across in
    // x. The box centre lies strictly within this triangle, so it works as the inner point for all
    // five sides.
    const Vec3 a0(lo.x, lo.y, hi.z), b0(hi.x, lo.y, hi.z), c0(mx, lo.y, lo.z);
    const Vec3 a1(lo.x, hi.y, hi.z), b1(hi.x, hi.y, hi.z), c1(mx, hi.y, lo.z);
    Tri(out, a0, b0, c0, inside);
    Tri(out, a1, b1, c1, inside);
    Quad(out, a0, b0, b1, a1, inside);
    Quad(out, b0, c0, c1, b1, inside);
    Quad(out, c0, a0, a1, c1, inside);
}

std::vector<Vec3> Build(MeshKind kind, MeshDetail detail) {
    std::vector<Vec3> out;
    switch (kind) {
        case MeshKind::Box: AppendBox(out, Vec3(0), Vec3(1)); break;
        case MeshKind::Sphere:
            // Three rings with a point at each end and four segments give 4 + 4 = 8 faces, the
            // octahedron.
            out = detail == MeshDetail::Lowest ? Lathe({{0.f, -0.5f}, {0.5f, 0.f}, {0.f, 0.5f}}, 4)
                                               : Sphere(detail == MeshDetail::Coarse);
            break;
        case MeshKind::Capsule: out = Capsule(detail); break;
        case MeshKind::Cylinder:
            out = Lathe({{0.5f, -0.5f}, {0.5f, 0.5f}},
                        detail == MeshDetail::Fine ? 14 : detail == MeshDetail::Coarse ? 8 : 6);
            break;
        case MeshKind::Plane:
            // A plane has no interior, so a point below it decides the facing: the first triangle
            // as listed has its normal along -y, and Tri swaps two corners to turn it to +y.
            Quad(out, {-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}, {0, -1, 0});
            break;
        // The result is an empty list, so callers have to cope with a mesh without vertices for
        // this kind.
        case MeshKind::Body: break;  // bodies come from their rigs
    }
    return out;
}
}  // namespace MeshLibrary
