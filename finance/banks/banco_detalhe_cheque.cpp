// The "Cheque" page of the bank editor: the cheque's size and count, and a drawing of a cheque
// whose buttons open the dialog of each element's print position.
#include "finance/banks/banco_controles.h"
#include "finance/banks/f_banco.h"
#include "finance/banks/f_banco_detalhe.h"
#include "finance/banks/f_detalhe_banco_cheque.h"

namespace korva::finance {

namespace {

// Shows the dialog of one element, modally, and releases it.
template <class Dialogo>
void Abre(TF_Banco& lista) {
  Owned<Dialogo> dialogo(CreateForm<Dialogo>(lista));
  dialogo->ShowModal();
}

}  // namespace

void TF_Banco_Detalhe::CriaPaginaCheque() {
  TabCheque = Add<TTabSheet>("TabCheque", PageControl1);
  TabCheque->Caption = "Cheque";
  TTabSheet* aba = TabCheque;
  data::DataSource* fonte = &lista_.DS_Banco;
  DBEditQuantidadeLinhas = CampoRotulado(*this, aba, "DBEditQuantidadeLinhas", "Quantidade Linhas", fonte, "QUANTIDADE_LINHAS");
  DBEditLargura = CampoRotulado(*this, aba, "DBEditLargura", "Largura", fonte, "LARGURA");
  DBEditDigitoImpressora =
      CampoRotulado(*this, aba, "DBEditDigitoImpressora", "Digito Impressora", fonte, "DIGITO_IMPRESSORA_CHEQUE");
  DBEditQuantidadeCheques =
      CampoRotulado(*this, aba, "DBEditQuantidadeCheques", "Quantidade Cheques", fonte, "QUANTIDADE_CHEQUES");
  Add<TLabel>("LabelPague", aba)->Caption = "Pague por este cheque";
  Add<TLabel>("LabelNominal", aba)->Caption = "Nominal a";
  Add<TLabel>("LabelAssinatura", aba)->Caption = "Assinatura";
  auto botao = [&](const std::string& nome, const char* caption, std::function<void(TObject*)> clique) {
    TSpeedButton* b = Add<TSpeedButton>(nome, aba);
    b->Caption = caption;
    b->OnClick = std::move(clique);
    return b;
  };
  TF_Banco& lista = lista_;
  B_ChequeValor = botao("B_ChequeValor", "&R$ 1.234,78", [&lista](TObject*) { Abre<TF_Detalhe_Banco_Cheque_Valores>(lista); });
  B_ChequeExtenso1 = botao("B_ChequeExtenso1", "Hum mil duzentos e trinta e quatro reais",
                           [&lista](TObject*) { Abre<TF_Detalhe_Banco_Cheque_Extenso>(lista); });
  B_ChequeExtenso2 = botao("B_ChequeExtenso2", "e setenta e oito centavos",
                           [&lista](TObject*) { Abre<TF_Detalhe_Banco_Cheque_Extenso2>(lista); });
  B_ChequeNominal = botao("B_ChequeNominal", "No&me da Empresa",
                          [&lista](TObject*) { Abre<TF_Detalhe_Banco_Cheque_Nominal>(lista); });
  B_ChequeData = botao("B_ChequeData", "C&idade, Dia de Mês ",
                       [&lista](TObject*) { Abre<TF_Detalhe_Banco_Cheque_Data>(lista); });
  B_ChequeAno = botao("B_ChequeAno", "&Ano", [&lista](TObject*) { Abre<TF_Detalhe_Banco_Cheque_Ano>(lista); });
  B_ChequeVencimento = botao("B_ChequeVencimento", "&Vencimento",
                             [&lista](TObject*) { Abre<TF_Detalhe_Banco_Cheque_Vencimento>(lista); });
}

}  // namespace korva::finance
