#pragma once
// The element type of a collection type, at compile time: of an array or std::array its element
// type; of any other class template its first type argument; otherwise none (void).
//
//   static_assert(std::is_same_v<TypeHelperExtensions::EnumeratedType<std::list<View*>>, View*>);
#include <array>
#include <cstddef>
#include <type_traits>

class TypeHelperExtensions {
    template <class T>
    struct Element {
        using type = void;
    };
    template <class E, std::size_t N>
    struct Element<E[N]> {
        using type = E;
    };
    template <class E>
    struct Element<E[]> {
        using type = E;
    };
    template <class E, std::size_t N>
    struct Element<std::array<E, N>> {
        using type = E;
    };
    template <template <class...> class G, class First, class... Rest>
    struct Element<G<First, Rest...>> {
        using type = First;
    };

public:
    template <class T>
    using EnumeratedType = typename Element<std::remove_cv_t<T>>::type;
    template <class T>
    static constexpr bool HasEnumeratedType = !std::is_void_v<EnumeratedType<T>>;
};
