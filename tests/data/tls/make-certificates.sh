#!/usr/bin/env bash
# Makes the test certificates of the HTTPS client's tests (run from this folder; needs the
# openssl command). Every server certificate shares server.key.
#   ca.pem             the test certificate authority the tests trust
#   server.pem         localhost and 127.0.0.1, from the test authority
#   other-host.pem     other.invalid only, from the test authority
#   expired.pem        localhost and 127.0.0.1, from the test authority, expired in 2021
#   self-signed.pem    localhost and 127.0.0.1, signed by its own key
#   untrusted.pem      localhost and 127.0.0.1, from an authority the tests do not trust
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

key() { openssl genpkey -algorithm EC -pkeyopt ec_paramgen_curve:P-256 -out "$1" 2>/dev/null; }
authority() {  # key, certificate, name
  key "$1"
  openssl req -x509 -new -key "$1" -out "$2" -days 36500 -subj "/CN=$3" \
    -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign
}
extensions() {  # names
  printf 'basicConstraints=critical,CA:FALSE\nkeyUsage=critical,digitalSignature\nextendedKeyUsage=serverAuth\nsubjectAltName=%s\n' "$1"
}
signed() {  # certificate, authority key, authority certificate, names, [start end]
  openssl req -new -key server.key -subj "/CN=Tervalin test server" -out "$work/request.csr"
  extensions "$4" > "$work/extensions"
  if [ $# -ge 6 ]; then
    # openssl ca is the tool that takes explicit dates.
    mkdir -p "$work/ca"; : > "$work/ca/index"; echo 1000 > "$work/ca/serial"
    cat > "$work/ca.conf" <<CONF
[ca]
default_ca = test
[test]
dir = $work/ca
database = \$dir/index
serial = \$dir/serial
new_certs_dir = \$dir
default_md = sha256
policy = any
unique_subject = no
copy_extensions = none
[any]
commonName = supplied
CONF
    openssl ca -batch -config "$work/ca.conf" -keyfile "$2" -cert "$3" -in "$work/request.csr" -out "$1" \
      -startdate "$5" -enddate "$6" -extfile "$work/extensions" -notext 2>/dev/null
  else
    openssl x509 -req -in "$work/request.csr" -CA "$3" -CAkey "$2" -CAcreateserial -CAserial "$work/serial" \
      -out "$1" -days 36500 -sha256 -extfile "$work/extensions" 2>/dev/null
  fi
}

local_names="DNS:localhost,IP:127.0.0.1"
authority ca.key ca.pem "Tervalin Test CA"
authority "$work/untrusted-ca.key" "$work/untrusted-ca.pem" "Untrusted Test CA"
key server.key
signed server.pem ca.key ca.pem "$local_names"
signed other-host.pem ca.key ca.pem "DNS:other.invalid"
signed expired.pem ca.key ca.pem "$local_names" 20200101000000Z 20210101000000Z
signed untrusted.pem "$work/untrusted-ca.key" "$work/untrusted-ca.pem" "$local_names"
extensions "$local_names" > "$work/extensions"
openssl req -x509 -new -key server.key -out self-signed.pem -days 36500 -subj "/CN=Tervalin test server" \
  -addext "subjectAltName=$local_names"
rm -f ca.srl
