#pragma once

// Which program this build is: Brindel_w (tournament selection without replacement) or
// Brindel_r (with replacement). Exactly one of the two is defined by the build.
#if defined(BRINDEL_VARIANT_W) == defined(BRINDEL_VARIANT_R)
#error "Define exactly one of BRINDEL_VARIANT_W and BRINDEL_VARIANT_R"
#endif

namespace Variant {
#ifdef BRINDEL_VARIANT_W
inline constexpr bool withoutReplacement = true;
#else
inline constexpr bool withoutReplacement = false;
#endif
} // namespace Variant
