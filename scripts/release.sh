# Shared by scripts/package and the release checks of scripts/test: builds the
# release configuration of Plenvar.exe and packs it with the README and the
# license into a zip whose bytes depend only on the commit. Needs common.sh.

release_packages=(zip:zip unzip:unzip)
release_files=(Plenvar.exe README.txt LICENSE.txt)  # the zip holds these, in this order
sums_file=SHA256SUMS

# Every time stamp of a release is the last commit's (SOURCE_DATE_EPOCH, when
# it is not set already).
release_epoch() {
  if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    if ! SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null); then
      echo "No git history here: set SOURCE_DATE_EPOCH to the release's time (seconds since 1970)." >&2
      exit 1
    fi
  fi
  export SOURCE_DATE_EPOCH
}

# build_release SOURCE BUILD: builds Plenvar.exe alone from the sources in
# SOURCE, in the folder BUILD, the way it is released.
build_release() {
  install_packages "${build_packages[@]}" "${windows_packages[@]}"
  (cd "$1" && cmake --preset release -B "$2" >/dev/null && cmake --build "$2" --target Plenvar >/dev/null)
}

# The version the build folder was configured with.
release_version() { cat "$1/PlenvarVersion.txt"; }

# text_file_for_windows: a text from stdin with CR LF line ends.
text_file_for_windows() { sed -e 's/\r$//' -e 's/$/\r/'; }

# The README as plain text: no picture (the zip has none), no Markdown
# emphasis, code marks or link syntax, one empty line at most in a row.
readme_as_text() {
  sed -e '/^!\[[^]]*\]([^)]*)$/d' \
    -e 's/\*\*//g' -e 's/`//g' \
    -e 's/\[\([^]]*\)\](\([^)]*\))/\1 (\2)/g' "$1" | cat -s | text_file_for_windows
}

# make_package EXE VERSION DIST: writes DIST/Plenvar-VERSION-win32.zip and
# DIST/SHA256SUMS (the zip's and the exe's sums) and prints the zip's path.
make_package() {
  local exe=$1 version=$2 dist=$3 stage
  install_packages "${release_packages[@]}" >&2
  release_epoch
  local zip_name=Plenvar-$version-win32.zip
  mkdir -p "$dist"
  stage=$(mktemp -d)
  cp "$exe" "$stage/Plenvar.exe"
  readme_as_text "$root/README.md" >"$stage/README.txt"
  text_file_for_windows <"$root/LICENSE" >"$stage/LICENSE.txt"
  # Fixed modes and times, no extra fields (-X: no owners, no Unix times) and
  # a fixed order. Zip stores local time, so the time zone is fixed too.
  chmod 0644 "$stage"/*
  touch -d "@$SOURCE_DATE_EPOCH" "$stage"/*
  rm -f "$dist/$zip_name"
  (cd "$stage" && TZ=UTC zip -X -D -q -9 "$dist/$zip_name" "${release_files[@]}")
  {
    (cd "$dist" && sha256sum "$zip_name")
    (cd "$stage" && sha256sum Plenvar.exe)
  } >"$dist/$sums_file"
  rm -rf "$stage"
  echo "$dist/$zip_name"
}
