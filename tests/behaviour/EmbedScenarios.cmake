# Writes OUT, a C++ file that holds the scenario files of DIR as texts
# (ScenarioFiles.h), in the order of their names.
file(GLOB files RELATIVE "${DIR}" "${DIR}/*.scn")
list(SORT files)
set(body "")
foreach(name IN LISTS files)
  file(READ "${DIR}/${name}" text)
  string(APPEND body "        {\"${name}\", R\"scn(${text})scn\"},\n")
endforeach()
file(WRITE "${OUT}.new" "// Made by EmbedScenarios.cmake from tests/behaviour/scenarios.\n#include \"ScenarioFiles.h\"\n\nnamespace nrf::behaviour {\n\nconst std::vector<TScenarioFile>& ScenarioFiles() {\n    static const std::vector<TScenarioFile> files = {\n${body}    };\n    return files;\n}\n\n}  // namespace nrf::behaviour\n")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
