/* Resource IDs of the program file; read by the resource compiler too. */
#pragma once

#define IDI_PLENVAR 1
