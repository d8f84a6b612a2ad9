#!/usr/bin/env bash
# A private message broker for the wire tests and the dev server: RabbitMQ's own server script with every
# directory, file, name and port of its own, listening on loopback only. Needs no root.
#
#   tools/broker.sh start DIR [--heartbeat SECONDS]   start a node whose state lives in DIR; prints DIR/broker.json
#   tools/broker.sh stop DIR                          stop every process that start left running, by pid
#
# DIR/broker.json names the host, both AMQP ports, the user and the file holding the password. The password is
# made at the first start and kept in DIR (mode 600), so DIR belongs outside the repository.
set -euo pipefail

RABBIT_BIN=${CALDMERE_RABBIT_BIN:-/usr/lib/rabbitmq/bin}
USER_NAME=bingo
START_LIMIT_S=30
STOP_LIMIT_S=15

die() {
    echo "broker: $*" >&2
    exit 1
}

usage() {
    echo "usage: tools/broker.sh start DIR [--heartbeat SECONDS] | stop DIR" >&2
    exit 2
}

# Ports the kernel hands out as free, all at once, so that none repeats.
free_ports() {
    python3 - "$1" <<'PY'
import socket, sys
socks = []
for _ in range(int(sys.argv[1])):
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    socks.append(s)
print(" ".join(str(s.getsockname()[1]) for s in socks))
PY
}

# A process that has exited counts as gone even before its parent reaps it.
alive() {
    local state
    [ -n "${1:-}" ] || return 1
    state=$(ps -o stat= -p "$1" 2>/dev/null) || return 1
    [[ $state != Z* ]]
}

# True while a TCP connection to the port succeeds.
listening() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

stop_pid() {
    local pid=$1 waited=0
    alive "$pid" || return 0
    kill -TERM "$pid" 2>/dev/null || true
    while alive "$pid" && [ $waited -lt $((STOP_LIMIT_S * 10)) ]; do
        sleep 0.1
        waited=$((waited + 1))
    done
    if alive "$pid"; then kill -KILL "$pid" 2>/dev/null || true; fi
}

cmd_stop() {
    local dir=$1 name pid
    [ -d "$dir" ] || return 0
    # The server script first (it stops the VM on TERM), then the VM itself, then the port mapper.
    for name in script vm epmd; do
        [ -f "$dir/run/$name.pid" ] || continue
        pid=$(cat "$dir/run/$name.pid")
        stop_pid "$pid"
        rm -f "$dir/run/$name.pid"
    done
    # The node's tools may start a port mapper of their own ("epmd -daemon") when they look before
    # ours listens; it carries our port in its environment, so find it there.
    if [ -f "$dir/run/epmd.port" ]; then
        local port proc
        port=$(cat "$dir/run/epmd.port")
        for proc in /proc/[0-9]*; do
            [ "$(cat "$proc/comm" 2>/dev/null)" = epmd ] || continue
            { tr '\0' '\n' <"$proc/environ"; } 2>/dev/null | grep -qx "ERL_EPMD_PORT=$port" && stop_pid "${proc#/proc/}"
        done
        rm -f "$dir/run/epmd.port"
    fi
    rm -f "$dir/broker.json"
}

cmd_start() {
    local dir=$1 heartbeat=$2
    mkdir -p "$dir"
    dir=$(cd "$dir" && pwd)
    chmod 700 "$dir"
    [ -x "$RABBIT_BIN/rabbitmq-server" ] || die "no RabbitMQ server script in $RABBIT_BIN (install rabbitmq-server)"
    command -v epmd >/dev/null || die "no epmd on the path (install erlang-base)"
    # The node is named NAME@localhost; where that name does not resolve (a bare system root without
    # /etc/hosts) the node never comes up, so say so at once instead of waiting out the start limit.
    getent hosts localhost >/dev/null || die "the name localhost does not resolve: /etc/hosts needs a line '127.0.0.1 localhost'"
    if [ -f "$dir/run/script.pid" ] && alive "$(cat "$dir/run/script.pid")"; then
        die "a broker already runs for $dir; stop it first"
    fi
    cmd_stop "$dir"
    mkdir -p "$dir/home" "$dir/log" "$dir/run" "$dir/mnesia"
    umask 077

    # Kept across starts: the node's name (its database is named after it) and the password.
    [ -f "$dir/node" ] || echo "caldmere-$(od -An -N4 -tx4 /dev/urandom | tr -d ' ')" >"$dir/node"
    local node
    node="$(cat "$dir/node")@localhost"
    local fresh=0
    [ -d "$dir/mnesia/$node" ] || fresh=1
    if [ ! -s "$dir/password" ]; then
        # A new password cannot open an old database, whose account has the old one.
        rm -rf "${dir:?}/mnesia"
        mkdir -p "$dir/mnesia"
        fresh=1
        python3 -c 'import secrets, string
alphabet = string.ascii_letters + string.digits + "-_.~"
print("".join(secrets.choice(alphabet) for _ in range(13)))' >"$dir/password"
        chmod 600 "$dir/password"
    fi

    local amqp_port secondary_port dist_port epmd_port
    read -r amqp_port secondary_port dist_port epmd_port < <(free_ports 4)

    {
        echo "listeners.tcp.1 = 127.0.0.1:$amqp_port"
        echo "listeners.tcp.2 = 127.0.0.1:$secondary_port"
        echo "loopback_users = none"
        echo "heartbeat = $heartbeat"
        echo "default_vhost = /"
        echo "default_user = $USER_NAME"
        echo "default_permissions.configure = .*"
        echo "default_permissions.read = .*"
        echo "default_permissions.write = .*"
        echo "default_user_tags.administrator = false"
        # The account is made only with a new database; afterwards the password stays out of this file.
        [ $fresh -eq 1 ] && echo "default_pass = $(cat "$dir/password")"
        echo "log.console = false"
        echo "log.file.level = info"
    } >"$dir/rabbitmq.conf"
    : >"$dir/rabbitmq-env.conf"
    # The readiness check reads this start's log only.
    [ -f "$dir/log/$node.log" ] && mv -f "$dir/log/$node.log" "$dir/log/$node.previous.log"
    : >"$dir/enabled_plugins"

    # Whatever happens before the node is ready, nothing it started stays behind.
    trap 'cmd_stop "$dir"; exit 1' INT TERM HUP
    # The port mapper on loopback, started here so that its pid is known.
    ERL_EPMD_ADDRESS=127.0.0.1 ERL_EPMD_PORT=$epmd_port setsid epmd -address 127.0.0.1 -port "$epmd_port" \
        </dev/null >"$dir/log/epmd.log" 2>&1 &
    echo $! >"$dir/run/epmd.pid"
    echo "$epmd_port" >"$dir/run/epmd.port"

    env -i PATH="$PATH" LANG=C.UTF-8 HOME="$dir/home" \
        RABBITMQ_NODENAME="$node" \
        RABBITMQ_NODE_IP_ADDRESS=127.0.0.1 \
        RABBITMQ_NODE_PORT="$amqp_port" \
        RABBITMQ_DIST_PORT="$dist_port" \
        ERL_EPMD_ADDRESS=127.0.0.1 \
        ERL_EPMD_PORT="$epmd_port" \
        RABBITMQ_CONF_ENV_FILE="$dir/rabbitmq-env.conf" \
        RABBITMQ_CONFIG_FILE="$dir/rabbitmq.conf" \
        RABBITMQ_ADVANCED_CONFIG_FILE="$dir/advanced.config" \
        RABBITMQ_ENABLED_PLUGINS_FILE="$dir/enabled_plugins" \
        RABBITMQ_MNESIA_BASE="$dir/mnesia" \
        RABBITMQ_LOG_BASE="$dir/log" \
        RABBITMQ_PID_FILE="$dir/run/vm.pid" \
        RABBITMQ_SCHEDULER_BIND_TYPE=u \
        RABBITMQ_SERVER_ADDITIONAL_ERL_ARGS="-kernel inet_dist_use_interface {127,0,0,1} +S 2:2" \
        setsid "$RABBIT_BIN/rabbitmq-server" </dev/null >"$dir/log/server.out" 2>&1 &
    echo $! >"$dir/run/script.pid"

    # Ready once the node says so; its listeners open a little before its last boot steps end.
    local waited=0
    until grep -qs "Server startup complete" "$dir/log/$node.log" && listening "$amqp_port" &&
        listening "$secondary_port"; do
        if ! alive "$(cat "$dir/run/script.pid")"; then
            tail -20 "$dir/log/server.out" >&2 || true
            cmd_stop "$dir"
            die "the broker stopped while starting (logs in $dir/log)"
        fi
        if [ $waited -ge $((START_LIMIT_S * 10)) ]; then
            cmd_stop "$dir"
            die "the broker did not listen within ${START_LIMIT_S}s (logs in $dir/log)"
        fi
        sleep 0.1
        waited=$((waited + 1))
    done

    trap - INT TERM HUP
    # The account exists now; the password stays in its own file only.
    sed -i '/^default_pass/d' "$dir/rabbitmq.conf"
    python3 - "$dir" "$amqp_port" "$secondary_port" "$USER_NAME" "$heartbeat" "$node" >"$dir/broker.json" <<'PY'
import json, os, sys
d, port, secondary, user, heartbeat, node = sys.argv[1:]
print(json.dumps({"host": "127.0.0.1", "port": int(port), "secondaryPort": int(secondary), "user": user,
                  "passwordFile": os.path.join(d, "password"), "heartbeat": int(heartbeat), "node": node}))
PY
    echo "$dir/broker.json"
}

[ $# -ge 2 ] || usage
command=$1
dir=$2
shift 2
case "$command" in
    start)
        heartbeat=60
        while [ $# -gt 0 ]; do
            case "$1" in
                --heartbeat)
                    [ $# -ge 2 ] || usage
                    heartbeat=$2
                    shift 2
                    ;;
                *) usage ;;
            esac
        done
        [[ "$heartbeat" =~ ^[0-9]+$ ]] || die "the heartbeat is a whole number of seconds"
        cmd_start "$dir" "$heartbeat"
        ;;
    stop) cmd_stop "$dir" ;;
    *) usage ;;
esac
