# The program comes with an empty notes file: put one in FOLDER unless the
# folder has been used (it holds the notes or the settings), so that notes a
# user removed stay removed and a user's notes are never replaced.
#   include() with FOLDER set, or: cmake -DFOLDER=<dir> -P ship_notes.cmake
if(NOT EXISTS ${FOLDER}/veltrano.ini AND NOT EXISTS ${FOLDER}/note.txt)
  file(WRITE ${FOLDER}/note.txt "")
endif()
