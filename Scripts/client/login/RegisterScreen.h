#pragma once

#include "client/login/CredentialsForm.h"

namespace kav {

/// The form on which the server asks for the account's details.
class RegisterScreen : public CredentialsForm {
public:
    RegisterScreen();

    void update() override;
    void updateKey() override;
    void perform(int idAction, const ActionParam& p) override;

private:
    void send();
};

} // namespace kav
