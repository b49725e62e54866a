# args: --push '{"notification": {"title": "Zorvane", "body": "A new version"}, "data": {"update": "now"}}'
# A push message asking for an update: once the intro has handed over, the main
# menu comes up with its update notice.
wait 2.5
expect-scene "Main Menu"
expect-active Canvas/UpdateNotice
tap Canvas/UpdateNotice/Card/Later
expect-inactive Canvas/UpdateNotice
