/*
 * Builds a window of caption and value pairs from one static table and shows it modally over
 * whichever row the caller's data source is on. The constructor creates the labels with their
 * column names but no data source, so they have nothing to show until Exibe binds them. Campos
 * links the two steps, holding the value labels in table order.
 */
#include "finance/receivables/f_titulo_receber_novo_detalhe_boleto_visualiza.h"

#include <string>

#include "platform/ui/form_classes.h"

namespace korva::finance {

KORVA_REGISTER_FORM(TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza);

TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza::TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza(TComponent* owner)
    : TF_Consult_Form5(owner) {
  SetName("F_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza");
  Caption = "Detalhes Título Receber";
  B_Localiza->Visible = false;
  b_detalhe->Visible = false;
  b_imprime->Visible = false;
  struct Campo {
    const char* rotulo;
    const char* campo;
  };
  static const Campo kCampos[] = {
      {"Chave", "SEQUENCIAL_TITULO_RECEBER"},
      {"Local", "RAZAO_SOCIAL_EMPRESA_ORIGEM"},
      {"Empresa", "RAZAO_SOCIAL_EMPRESA"},
      {"Espécie", "DESCRICAO_ESPECIE_TITULO"},
      {"Número", "NUMERO_TITULO"},
      {"Cliente", "RAZAO_SOCIAL_CLIENTE"},
      {"Emitente", "EMITENTE"},
      {"Agente", "RAZAO_SOCIAL_REPRESENTANTE"},
      {"Empenho", "DESCRICAO_EMPENHO"},
      {"Espécie Cobrança", "DESCRICAO_ESPECIE_COBRANCA"},
      {"Banco", "NOME_BANCO"},
      {"Objeto Custo", "DESCRICAO_OBJETO_CUSTO"},
      {"Conta Corrente", "NOME_CONTA_CORRENTE"},
      {"Emissão", "DATA_EMISSAO"},
      {"Vencimento Original", "DATA_VENCIMENTO_ORIGINAL"},
      {"Vencimento", "DATA_VENCIMENTO"},
      {"Moeda", "DESCRICAO_INDICE"},
      {"Valor", "VALOR"},
      {"Multa", "MULTA"},
      {"Mora Diária", "MORA_DIARIA"},
      {"Desconto", "DESCONTO"},
      {"Abatimento", "ABATIMENTO"},
      {"Valor Atualizado", "VALOR_ATUALIZADO"},
      {"Nº Título Banco", "NUMERO_TITULO_BANCO"},
      {"Observação", "DESC_OBSERVACAO"},
  };
  // The column name serves as both data field and component name suffix: "VALOR" gives LabelVALOR
  // and DBTextVALOR. A new row in the table is therefore enough to add a field, provided its
  // column is not already listed.
  for (const Campo& c : kCampos) {
    Add<TLabel>(std::string("Label") + c.campo)->Caption = c.rotulo;
    TDBText* texto = Add<TDBText>(std::string("DBText") + c.campo);
    texto->SetDataField(c.campo);
    Campos.push_back(texto);
  }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza::Exibe(data::DataSource& dados) {
  // Binding has to come first, because ShowModal returns only once the window is closed.
  for (TDBText* texto : Campos) texto->SetDataSource(&dados);
  ShowModal();
}

}  // namespace korva::finance
