// zo/detail/macros.h: defines the macros of zo's headers (no include guard:
// see below).
//
// Each header of zo that uses one of these macros includes this file after
// its own #includes and "zo/detail/unmacros.h" at its end, which undefines
// them again: a caller sees none of them after an #include of zo, and a
// header included from inside another has already undefined them before
// the outer header defines them. The list here and the list in
// unmacros.h are the same; tests/headers checks that none is left over.

// ZO_API marks an exported class. ZO_STATIC is defined for users of the
// static library, ZO_BUILDING while the library itself is compiled.
#if defined(ZO_STATIC)
#define ZO_API
#elif defined(_WIN32) || defined(__CYGWIN__)
#if defined(ZO_BUILDING)
#define ZO_API __declspec(dllexport)
#else
#define ZO_API __declspec(dllimport)
#endif
#else
#define ZO_API __attribute__((visibility("default")))
#endif

// ZO_EXTERN_TEMPLATE declares an explicit instantiation that the library
// defines and exports. Windows callers do not see it: with it, a caller
// compiled without optimisation would reference inline members that a
// mingw-w64 DLL does not export. There each caller instantiates the inline
// members itself. With MSVC (_MSC_VER: cl, and clang-cl) the library does
// not see it either: MSVC ignores dllexport on an explicit instantiation
// declaration (warning C4910). There the exported named class that derives
// from each instantiation (CzoPoint from CzoPointT<long>, ...) gives its
// dllexport, or a caller's dllimport, to that base, with all its members.
//
// The declarations (ZO_EXTERN_TEMPLATE(CzoPointT<long>) and the others, in
// each family's header) must come before the named class that derives from
// the template (class ZO_API CzoPoint : public CzoPointT<long>): deriving
// instantiates the template, and a visibility or dllexport attribute given
// after that is ignored (GCC warns "type attributes ignored after type is
// already defined"), so that callers would emit hidden copies of the members
// instead of using the library's.
#if defined(ZO_STATIC) || !(defined(_WIN32) || defined(__CYGWIN__)) || (defined(ZO_BUILDING) && !defined(_MSC_VER))
#define ZO_EXTERN_TEMPLATE(...) extern template class ZO_API __VA_ARGS__;
#else
#define ZO_EXTERN_TEMPLATE(...)
#endif

// ZO_EMIT marks an inline member of a non-template class. Such a member is
// emitted by no translation unit that does not call it out of line, so the
// library could not export it; while the library is built, this attribute
// makes each library source that sees it emit (and so export) one copy.
// Callers see nothing and inline the member as usual. MSVC needs nothing:
// its dllexport emits and exports every inline member of the class.
#if defined(ZO_BUILDING) && (defined(__GNUC__) || defined(__clang__))
#define ZO_EMIT __attribute__((used))
#else
#define ZO_EMIT
#endif

// ZO_COLD keeps a function out of line and out of its callers' hot paths
// (the queue's growth). With MSVC it is empty: a hint only.
#if defined(__GNUC__) || defined(__clang__)
#define ZO_COLD __attribute__((noinline, cold))
#else
#define ZO_COLD
#endif

// ZO_DETAIL_THROWS: a throw in this translation unit can be caught, so a
// failure that zo reports throws (zo::detail::failure_mode in
// zo/detail/queue.h); without it the failure aborts. Compilers say that
// exceptions are on with __cpp_exceptions (g++, clang++), __EXCEPTIONS
// (older g++) or _CPPUNWIND (MSVC). Emscripten's compiler defines the first
// two whether catching is on or not: by default it compiles a throw but no
// catch (the throw ends the program). There a throw counts as catchable only
// with WebAssembly's exception handling (-fwasm-exceptions, whose
// __wasm_exception_handling__ the compiler defines) or where the build
// defines __USING_EMSCRIPTEN_EXCEPTIONS__, Emscripten's name for its
// catching mode, beside -fexceptions.
#if (defined(__cpp_exceptions) || defined(__EXCEPTIONS) || defined(_CPPUNWIND)) && \
    (!defined(__EMSCRIPTEN__) || defined(__USING_EMSCRIPTEN_EXCEPTIONS__) || defined(__wasm_exception_handling__))
#define ZO_DETAIL_THROWS 1
#endif

// ZO_GROWS marks the queue members that may grow the buffer. They call the
// growth of the caller's failure mode; they are not templates, so the mode
// cannot make them distinct, and their bodies differ between callers with
// and without exceptions. Without exceptions they carry an ABI tag, which
// makes them different symbols: the linker can never hand a copy that
// aborts to a caller that catches, also where neither inlines them (an
// unoptimised build, a member's address taken). The test is ZO_DETAIL_THROWS,
// which also chooses zo::detail::failure_mode (zo/detail/queue.h). With
// exceptions the names stay those that the library exports. MSVC's decorated
// names have no such tag (cl has no abi_tag, and clang-cl ignores it there):
// under MSVC the translation units that use CzoQueue must all be built with
// exceptions (/EHsc, the default of CMake and Visual Studio) or all without.
#if !defined(ZO_DETAIL_THROWS) && (defined(__GNUC__) || defined(__clang__))
#define ZO_GROWS __attribute__((abi_tag("zo_no_exceptions")))
#else
#define ZO_GROWS
#endif

// ZO_ENABLE_IF(condition) ends a member template's parameter list with the
// constraint ", typename std::enable_if<(condition), int>::type = 0", so that
// the member takes part in overload resolution only where the condition
// holds (the queue's push(Null, int) and its deleted push(Integer, int)). The
// reference's preprocessor (docs/Doxyfile.in) expands it to nothing, so that
// the member lists show the template's own parameters and no machinery; the
// member's comment states the condition.
#define ZO_ENABLE_IF(...) , typename std::enable_if<(__VA_ARGS__), int>::type = 0

// ZO_DETAIL_PAIRS: two doubles fit one register with a packed multiply
// (SSE2, arm64), which Dot and getLength use (see zo/detail/vector.h). It
// needs GNU vector types: cl takes the scalar products instead.
#if (defined(__GNUC__) || defined(__clang__)) && (defined(__SSE2__) || defined(__aarch64__))
#define ZO_DETAIL_PAIRS 1
#endif
