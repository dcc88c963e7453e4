#pragma once
// The cheque print positions of a bank: one small dialog per element of the cheque (value,
// amount in words on two lines, payee, city and date, year, due date), each editing the line and
// column of that element on the bank list's current row, directly.
#include "frame/forms/global_form.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/db_controls.h"

namespace korva::finance {

class TF_Banco;

// What the seven dialogs share: "Linha" and "Coluna" on two columns of the bank row, "Linha"
// focused when shown, "Sair" committing the editor in progress.
class TF_Detalhe_Banco_Cheque : public TF_Single_Form {
  KORVA_COMPONENT(TF_Detalhe_Banco_Cheque, TF_Single_Form)

 public:
  TDBEdit* DBEditLinha;   // "Linha"
  TDBEdit* DBEditColuna;  // "Coluna"

  void FormShow(TObject* Sender) override;
  void B_SairClick(TObject* Sender) override;

 protected:
  TF_Detalhe_Banco_Cheque(TComponent* owner, TF_Banco& lista, const char* caption, const char* linha,
                          const char* coluna);
  TF_Banco& lista_;
};

#define KORVA_DIALOGO_CHEQUE(T)                        \
  class T : public TF_Detalhe_Banco_Cheque {           \
    KORVA_COMPONENT(T, TF_Detalhe_Banco_Cheque)        \
                                                       \
   public:                                             \
    T(TComponent* owner, TF_Banco& lista);             \
  };

KORVA_DIALOGO_CHEQUE(TF_Detalhe_Banco_Cheque_Valores)
KORVA_DIALOGO_CHEQUE(TF_Detalhe_Banco_Cheque_Extenso)
KORVA_DIALOGO_CHEQUE(TF_Detalhe_Banco_Cheque_Extenso2)
KORVA_DIALOGO_CHEQUE(TF_Detalhe_Banco_Cheque_Nominal)
KORVA_DIALOGO_CHEQUE(TF_Detalhe_Banco_Cheque_Data)
#undef KORVA_DIALOGO_CHEQUE

// The year, with how many of its digits are printed ("4 - AAAA" or "2 - AA").
class TF_Detalhe_Banco_Cheque_Ano : public TF_Detalhe_Banco_Cheque {
  KORVA_COMPONENT(TF_Detalhe_Banco_Cheque_Ano, TF_Detalhe_Banco_Cheque)

 public:
  TF_Detalhe_Banco_Cheque_Ano(TComponent* owner, TF_Banco& lista);
  data::Query Q_QuantidadeCasas;
  data::DataSource DS_QuantidadeCasas;
  TDBLookupComboBox* cbQuantidadeCasas;  // "Qtd. Caracteres": ANO_QUANTIDADE_CASAS
  void FormShow(TObject* Sender) override;
};

// The due date, with the text printed before it.
class TF_Detalhe_Banco_Cheque_Vencimento : public TF_Detalhe_Banco_Cheque {
  KORVA_COMPONENT(TF_Detalhe_Banco_Cheque_Vencimento, TF_Detalhe_Banco_Cheque)

 public:
  TF_Detalhe_Banco_Cheque_Vencimento(TComponent* owner, TF_Banco& lista);
  TDBEdit* DBEditDescricao;  // "Descrição": DESCRICAO_VENCIMENTO
};

}  // namespace korva::finance
