#pragma once
// Who made the program and what it is for: the texts of the splash and
// About windows besides the names and the version.

namespace kodra {

inline constexpr const char* ProgramShortName = "KODRA";
inline constexpr const char* ProgramLongTitle = "Velquist";

// The splash window's five credit lines.
inline constexpr const char* SplashCredits[] = {
    "The KODRA project",
    "Catch-can test evaluation",
    "for center pivot and solid set sprinkler systems",
    "Uniformity, application rate and efficiency",
    "for irrigation consultants and their clients",
};

// The About window's description block: seven lines.
inline constexpr const char* AboutDescription[] = {
    "The KODRA project",
    "Evaluation of catch-can tests",
    "of center pivot and solid set",
    "sprinkler irrigation systems:",
    "depths caught, uniformity coefficients,",
    "low-quarter distribution uniformity,",
    "application rate and efficiency.",
};

// The programming credit block: a heading and three indented lines.
inline constexpr const char* AboutProgramming[] = {
    "Programming:",
    "The KODRA project",
    "C++ and Qt, for Linux desktops",
    "with kodra-cli for the command line",
};

}  // namespace kodra
