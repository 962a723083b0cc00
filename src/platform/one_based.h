#pragma once

#include <array>
#include <cstddef>

// Arrays of the shared record are indexed from 1, as the users' documents
// number subareas, storms and segments; element 0 is never used.
template <class T, std::size_t N>
using Array1 = std::array<T, N + 1>;

template <class T, std::size_t N, std::size_t M>
using Grid1 = Array1<Array1<T, M>, N>;

template <class T, std::size_t N, std::size_t M, std::size_t K>
using Cube1 = Array1<Array1<Array1<T, K>, M>, N>;
