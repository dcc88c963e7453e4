#include "finance/banks/f_detalhe_banco_cheque.h"

#include "finance/banks/banco_controles.h"
#include "finance/banks/f_banco.h"
#include "platform/ui/form_classes.h"

namespace korva::finance {

TF_Detalhe_Banco_Cheque::TF_Detalhe_Banco_Cheque(TComponent* owner, TF_Banco& lista, const char* caption,
                                                 const char* linha, const char* coluna)
    : TF_Single_Form(owner), lista_(lista) {
  Caption = caption;
  DBEditLinha = CampoRotulado(*this, nullptr, "DBEditLinha", "Linha", &lista_.DS_Banco, linha);
  DBEditColuna = CampoRotulado(*this, nullptr, "DBEditColuna", "Coluna", &lista_.DS_Banco, coluna);
  OnShow = [this](TObject* s) { FormShow(s); };
}

void TF_Detalhe_Banco_Cheque::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  if (DBEditLinha->CanFocus()) DBEditLinha->SetFocus();
}

void TF_Detalhe_Banco_Cheque::B_SairClick(TObject* Sender) {
  // The value being typed reaches the bank row before the dialog goes.
  if (auto* edit = dynamic_cast<TDBEdit*>(ActiveControl())) edit->UpdateRecord();
  TF_Single_Form::B_SairClick(Sender);
}

#define KORVA_DIALOGO_CHEQUE_DEF(T, caption, linha, coluna) \
  KORVA_REGISTER_FORM_ON(T, TF_Banco);                      \
  T::T(TComponent* owner, TF_Banco& lista) : TF_Detalhe_Banco_Cheque(owner, lista, caption, linha, coluna) {}

KORVA_DIALOGO_CHEQUE_DEF(TF_Detalhe_Banco_Cheque_Valores, "Detalhes do Valor...", "LINHA_VALOR", "COLUNA_VALOR")
KORVA_DIALOGO_CHEQUE_DEF(TF_Detalhe_Banco_Cheque_Extenso, "Detalhes do Extenso 1...", "LINHA_EXTENSO1",
                         "COLUNA_EXTENSO1")
KORVA_DIALOGO_CHEQUE_DEF(TF_Detalhe_Banco_Cheque_Extenso2, "Detalhes do Extenso 2...", "LINHA_EXTENSO2",
                         "COLUNA_EXTENSO2")
KORVA_DIALOGO_CHEQUE_DEF(TF_Detalhe_Banco_Cheque_Nominal, "Detalhes do Nominal...", "LINHA_NOMINAL",
                         "COLUNA_NOMINAL")
KORVA_DIALOGO_CHEQUE_DEF(TF_Detalhe_Banco_Cheque_Data, "Detalhes da Cidade e Data...", "LINHA_DATA", "COLUNA_DATA")
#undef KORVA_DIALOGO_CHEQUE_DEF

KORVA_REGISTER_FORM_ON(TF_Detalhe_Banco_Cheque_Ano, TF_Banco);

TF_Detalhe_Banco_Cheque_Ano::TF_Detalhe_Banco_Cheque_Ano(TComponent* owner, TF_Banco& lista)
    : TF_Detalhe_Banco_Cheque(owner, lista, "Detalhes do Ano...", "LINHA_ANO", "COLUNA_ANO") {
  Q_QuantidadeCasas.Name = "Q_QuantidadeCasas";
  Q_QuantidadeCasas.SQL.SetText(
      "SELECT 4 CODIGO, '4 - AAAA' DESCRICAO FROM dual UNION ALL SELECT 2, '2 - AA' FROM dual");
  DS_QuantidadeCasas.SetDataSet(&Q_QuantidadeCasas);
  Add<TLabel>("LabelQuantidadeCasas")->Caption = "Qtd. Caracteres";
  cbQuantidadeCasas = Add<TDBLookupComboBox>("cbQuantidadeCasas");
  cbQuantidadeCasas->ListSource = &DS_QuantidadeCasas;
  cbQuantidadeCasas->KeyField = "CODIGO";
  cbQuantidadeCasas->ListField = "DESCRICAO";
  cbQuantidadeCasas->SetDataSource(&lista_.DS_Banco);
  cbQuantidadeCasas->SetDataField("ANO_QUANTIDADE_CASAS");
}

void TF_Detalhe_Banco_Cheque_Ano::FormShow(TObject* Sender) {
  Q_QuantidadeCasas.Close();
  Q_QuantidadeCasas.Open();
  TF_Detalhe_Banco_Cheque::FormShow(Sender);
}

KORVA_REGISTER_FORM_ON(TF_Detalhe_Banco_Cheque_Vencimento, TF_Banco);

TF_Detalhe_Banco_Cheque_Vencimento::TF_Detalhe_Banco_Cheque_Vencimento(TComponent* owner, TF_Banco& lista)
    : TF_Detalhe_Banco_Cheque(owner, lista, "Detalhes Vencimento", "LINHA_VENCIMENTO", "COLUNA_VENCIMENTO") {
  DBEditDescricao = CampoRotulado(*this, nullptr, "DBEditDescricao", "Descrição", &lista_.DS_Banco, "DESCRICAO_VENCIMENTO");
}

}  // namespace korva::finance
