// The manual-invoice header's category: leaving its edit numbers the note and sets up the
// panels and pages the category asks for.
#include <string>

#include "frame/korva_lookups.h"
#include "invoicing/nota_avulsa/f_nota_avulsa.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe.h"

namespace korva::invoicing {

namespace {

// Null and empty count as 0, so every "== 1" test on a category flag is false when the category
// has no row.
int Inteiro(const Variant& valor) { return valor.IsNullOrEmpty() ? 0 : valor.AsInteger(); }
std::string Texto(const Variant& valor) { return valor.IsNullOrEmpty() ? std::string() : valor.AsString(); }
double Numero(const Variant& valor) { return valor.IsNullOrEmpty() ? 0.0 : valor.AsDouble(); }

constexpr const char* kSqlPaineis = R"(/*PRG #4486*/
SELECT NOTA_COMPLEMENTO, NOTA_SERVICO_ELETRONICA, CUPOM_FISCAL_REFERENCIADO, OPERACAO, INFORMAR_REF_NFE,
       OBRIGATORIO_TITULO_RECEBER, NFE_PRODUTOR_RURAL
  FROM korva_ven.CATEGORIA_PEDIDO
 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO)";

constexpr const char* kSqlCategoriaSaida = R"(/*PRG #4486*/
SELECT GERA_DOC_SEM_VALIDADE_FISCAL, NOTA_SERVICO_ELETRONICA, SUB_OPERACAO, OBRIGATORIO_TITULO_RECEBER,
       NFE_PRODUTOR_RURAL, NOTA_TRANSFERENCIA_ICMS, NFE_TRANSMITIDA_FORA_SISTEMA
  FROM korva_ven.CATEGORIA_PEDIDO
 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO)";

// One row of the category (all Null when there is none).
struct LinhaCategoria {
  data::Query consulta{"Data_Base"};
  LinhaCategoria(const char* sql, const Variant& categoria) {
    consulta.Name = "Q_CategoriaNotaAvulsa";
    consulta.SQL.SetText(sql);
    consulta.ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(categoria);
    consulta.Open();
  }
  // Lets callers read flags without asking first whether the category exists: an empty result
  // gives Null, which Inteiro and Texto turn into 0 and an empty string.
  Variant operator[](const char* campo) const {
    return consulta.IsEmpty() ? Variant::Null() : consulta.FieldByName(campo).Value();
  }
};

}  // namespace

bool TF_Nota_Avulsa_Detalhe::CategoriaInformaOS(const Variant& categoria) {
  return Inteiro(BuscaValor("korva_ven.categoria_pedido", "INFORMAR_OS_TERCEIRO", "SEQUENCIAL_CATEGORIA_PEDIDO", "",
                            categoria)) == 1;
}

// Reads the category again by the note's own code, so it does not depend on DBEdit17Exit having
// run. Visibility is set in any state, but the note's fields are written only while it is being
// edited.
void TF_Nota_Avulsa_Detalhe::ConfiguraPaineisCategoria() {
  data::Query& nota = Nota();
  const LinhaCategoria categoria(kSqlPaineis, nota.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value());
  NOTA_SERVICO_ELETRONICA = Inteiro(categoria["NOTA_SERVICO_ELETRONICA"]);
  vObrigatorioTituloReceber = Inteiro(categoria["OBRIGATORIO_TITULO_RECEBER"]);
  vCategoria = Inteiro(categoria["NFE_PRODUTOR_RURAL"]);
  // Hidden first because only the last branch below may show it again.
  TabDocumentosReferenciados->TabVisible = false;
  if (Editando()) nota.FieldByName("OPERACAO").SetValue(categoria["OPERACAO"]);
  // This only switches the panel on; DBEdit17Exit sets it both ways after calling this method.
  if (NOTA_SERVICO_ELETRONICA == 1) pnlAtividadeServico->Visible = true;

  bool limpaCupom = false;
  // A category flagged both as complement and as coupon reference is treated as a complement,
  // since this test comes first.
  if (Inteiro(categoria["NOTA_COMPLEMENTO"]) == 1) {
    PainelNotaReferencia->Visible = true;
    PainelCupomFiscal->Visible = false;
    Height = 700;
    limpaCupom = true;
  } else if (Inteiro(categoria["CUPOM_FISCAL_REFERENCIADO"]) == 1) {
    PainelNotaReferencia->Visible = false;
    PainelCupomFiscal->Visible = true;
    // limpaCupom stays false here, so the coupon already typed is kept.
    Height = 700;
  } else {
    PainelNotaReferencia->Visible = false;
    PainelCupomFiscal->Visible = false;
    Height = 660;
    TabDocumentosReferenciados->TabVisible = Inteiro(categoria["INFORMAR_REF_NFE"]) == 1;
    limpaCupom = true;
  }
  // A note that does not refer to a coupon carries none.
  if (limpaCupom && Editando()) {
    for (const char* campo : {"SEQUENCIAL_PDV", "NUMERO_CUPOM_FISCAL", "DATA_EMISSAO_CUPOM_FISCAL", "CODIGO_PDV", "NOME_PDV"})
      if (!nota.FieldByName(campo).IsNull()) nota.FieldByName(campo).Clear();
  }
}

void TF_Nota_Avulsa_Detalhe::DBEdit17Enter(TObject* /*Sender*/) {
  // Kept on entering so that DBEdit17Exit can tell whether the code changed; a note without a
  // category counts as 0.
  OldCategoria = Numero(Nota().FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value());
}

// Works in a fixed order: description and flags, then numbering, then the number fields, then the
// panels, and last the defaults that depend on those panels.
void TF_Nota_Avulsa_Detalhe::DBEdit17Exit(TObject* /*Sender*/) {
  data::Query& nota = Nota();
  const Variant codigo = nota.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value();
  // The PERMITE_NOTA_AVULSA and ATIVA filter applies to the description alone; the flags below are
  // read by the code only.
  if (Editando())
    nota.FieldByName("DESCRICAO_CATEGORIA")
        .SetValue(BuscaValor("korva_ven.categoria_pedido", "DESCRICAO", "SEQUENCIAL_CATEGORIA_PEDIDO",
                             "PERMITE_NOTA_AVULSA = 1 AND ATIVA = 1", codigo));

  NewCategoria = Numero(codigo);
  const LinhaCategoria categoria(kSqlCategoriaSaida, codigo);
  NOTA_SERVICO_ELETRONICA = Inteiro(categoria["NOTA_SERVICO_ELETRONICA"]);
  NFE_PRODUTOR_RURAL = Inteiro(categoria["NFE_PRODUTOR_RURAL"]);
  vObrigatorioTituloReceber = Inteiro(categoria["OBRIGATORIO_TITULO_RECEBER"]);
  NFE_transferencia_icms = Inteiro(categoria["NOTA_TRANSFERENCIA_ICMS"]);
  const std::string subOperacao = Texto(categoria["SUB_OPERACAO"]);
  const bool transmitidaFora = Inteiro(categoria["NFE_TRANSMITIDA_FORA_SISTEMA"]) == 1;

  const bool inserindo = nota.State() == data::DataSetState::dsInsert;
  // A new note is validated on each exit, an existing one only after a real change: entering with
  // 12 and leaving with 12 does nothing, leaving with 15 validates.
  const bool mudou = nota.State() == data::DataSetState::dsEdit && OldCategoria != NewCategoria;
  if (inserindo || mudou) {
    if (Inteiro(categoria["GERA_DOC_SEM_VALIDADE_FISCAL"]) == 1)
      lista_.ValidarCategoria_SemValidacao();
    else
      lista_.ValidarCategoria_ComValidacao();
  }

  // A note with SITUACAO_NOTA "C" cannot be cancelled again. The button shows only for an issued
  // note whose category is transmitted by another system.
  B_Cancela->Enabled = nota.FieldByName("SITUACAO_NOTA").AsString() != "C";
  B_Cancela->Visible = transmitidaFora && nota.FieldByName("SITUACAO").AsString() == "I";

  // Under the company's numbering the number fields are not typed, unless the category's notes
  // are transmitted by another system, whose number, series and key the clerk copies.
  if (NumeracaoControlada() && !transmitidaFora) {
    for (TControl* edit : std::initializer_list<TControl*>{DBEdit2, DBEditEspecie, DBEditSerie, DBEditChaveAcesso})
      edit->Enabled = false;
    DBEditChaveAcesso->Color = clBtnFace;
  } else {
    for (TControl* edit : std::initializer_list<TControl*>{DBEdit2, DBEditEspecie, DBEditSerie, DBEditChaveAcesso})
      edit->Enabled = true;
    DBEditChaveAcesso->Color = clWindow;
  }

  // Must come before the blocks below, which read the reference panel's visibility and vCategoria,
  // both set by this call.
  ConfiguraPaineisCategoria();

  if (PainelNotaReferencia->Visible && Editando()) {
    // Species and series of the referenced note are proposed from the note's own, and only where
    // the clerk has left them empty.
    if (Texto(nota.FieldByName("ESPECIE_REFERENCIADA").Value()).empty())
      nota.FieldByName("ESPECIE_REFERENCIADA").SetValue(nota.FieldByName("ESPECIE").Value());
    if (Texto(nota.FieldByName("SERIE_REFERENCIADA").Value()).empty())
      nota.FieldByName("SERIE_REFERENCIADA").SetValue(nota.FieldByName("SERIE").Value());
    // Focus moves only if the body page is in front and the edit can take it; asking a hidden
    // control for focus would fail.
    if (PageControl1->ActivePage() == TabSheet1 && DBEdtNotaRef->CanFocus()) DBEdtNotaRef->SetFocus();
    const std::string finalidade = Texto(nota.FieldByName("FINALIDADE_EMISSAO").Value());
    // The radio group offers only "2" and "3", so an empty value or "1" becomes "2", while a
    // chosen "3" stays.
    if (finalidade.empty() || finalidade == "1") nota.FieldByName("FINALIDADE_EMISSAO").SetAsString("2");
  }

  // Runs after the referenced fields were filled, so those keep the species and series the note
  // had before this replacement.
  if (vCategoria == 1 && Editando() && !Q_Parametros.IsEmpty()) {
    nota.FieldByName("ESPECIE").SetValue(Q_Parametros.FieldByName("ESPECIE_NFE_SAI_PRODUTOR_RURAL").Value());
    nota.FieldByName("SERIE").SetValue(Q_Parametros.FieldByName("SERIE_NFE_SAI_PRODUTOR_RURAL").Value());
  }

  pnlAtividadeServico->Visible = NOTA_SERVICO_ELETRONICA == 1;
  pnlEmbarque->Visible = subOperacao == "EXP";
  tbsContainer->TabVisible = CategoriaInformaOS(codigo);
}

}  // namespace korva::invoicing
