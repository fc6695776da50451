# Joins the page's scripts into one, in the order given, each as it is.
# cmake -DOUTPUT=page.js -DFILES=a.js,b.js,... -P join_scripts.cmake
string(REPLACE "," ";" FILES "${FILES}")
set(joined "")
foreach(file IN LISTS FILES)
  file(READ ${file} text)
  string(APPEND joined "${text}")
endforeach()
file(WRITE ${OUTPUT} "${joined}")
