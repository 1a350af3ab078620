// zo/detail/unmacros.h: undefines the macros of zo/detail/macros.h again;
// included at the end of each header that includes that file (no include
// guard, so that each such header can).
#undef ZO_API
#undef ZO_EXTERN_TEMPLATE
#undef ZO_EMIT
#undef ZO_COLD
#undef ZO_DETAIL_THROWS
#undef ZO_GROWS
#undef ZO_ENABLE_IF
#undef ZO_DETAIL_PAIRS
