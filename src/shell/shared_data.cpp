/*
 * Defines the shared record through which menu and procedures exchange data.
 */
#include "shell/shared_data.h"

SharedProjectData shared;
