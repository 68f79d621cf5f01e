# The core's libraries, cut by what they call. Each entry: the library's name, its folders under
# src/core and the libraries it links (lists comma-separated). A folder may include only
# headers of its own library and of the libraries it links, directly or through others;
# cmake/CheckCoreLayers.cmake enforces it.
set(NAGIRO_CORE_LAYERS
  "common|common,format,settings|"
  "numerics|numerics|common"
  "breaking|breaking|numerics"
  "spectra|spectra|numerics"
  "distributions|distributions|numerics"
  "shoaling|shoaling|breaking,distributions"
  "velocity|velocity|shoaling,spectra"
  "sediment|sediment|velocity"
  "random|random|common"
  "timeseries|timeseries|common"
  "wavetrain|wavetrain|random,timeseries"
  "controllers|controllers|sediment,velocity,shoaling,spectra,random,timeseries,wavetrain"
)

# Splits one entry of NAGIRO_CORE_LAYERS into the variables name, folders and deps (lists).
macro(nagiro_parse_layer entry)
  string(REPLACE "|" ";" _layer_parts "${entry}")
  list(GET _layer_parts 0 name)
  list(GET _layer_parts 1 folders)
  string(REPLACE "," ";" folders "${folders}")
  list(LENGTH _layer_parts _layer_count)
  set(deps "")
  if(_layer_count GREATER 2)
    list(GET _layer_parts 2 deps)
    string(REPLACE "," ";" deps "${deps}")
  endif()
endmacro()
