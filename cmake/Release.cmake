# Writes the release's version and date where the program, its resources and
# the packaging read them: resources/Version.h and Plenvar.manifest in the
# build's generated folder, and PlenvarVersion.txt for scripts/package.
if(NOT PLENVAR_RELEASE_DATE MATCHES "^[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$")
  message(FATAL_ERROR "PLENVAR_RELEASE_DATE must be a date like 2026-12-22, not '${PLENVAR_RELEASE_DATE}'")
endif()
if(NOT PROJECT_VERSION MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+$")
  message(FATAL_ERROR "The project's VERSION must have three parts like 0.1.0, not '${PROJECT_VERSION}'")
endif()
set(PLENVAR_FILE_VERSION "${PROJECT_VERSION}.0")

set(PLENVAR_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
configure_file(resources/Version.h.in ${PLENVAR_GENERATED_DIR}/resources/Version.h @ONLY)
configure_file(resources/Plenvar.manifest.in ${PLENVAR_GENERATED_DIR}/resources/Plenvar.manifest @ONLY)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/PlenvarVersion.txt CONTENT "${PROJECT_VERSION}\n")

# The tests compare what the program shows against these, not against the
# program's own constants.
set(PLENVAR_TEST_RELEASE_DEFINITIONS
  PLENVAR_TEST_VERSION="${PROJECT_VERSION}"
  PLENVAR_TEST_VERSION_MAJOR=${PROJECT_VERSION_MAJOR}
  PLENVAR_TEST_VERSION_MINOR=${PROJECT_VERSION_MINOR}
  PLENVAR_TEST_VERSION_PATCH=${PROJECT_VERSION_PATCH}
  PLENVAR_TEST_RELEASE_DATE="${PLENVAR_RELEASE_DATE}")
