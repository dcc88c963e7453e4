// The issued-notes detail: showing a note.
#include "frame/korva_lookups.h"
#include "notes/detalhe/f_notas_fiscais_detalhe.h"
#include "notes/detalhe/notas_fiscais_detalhe_queries.h"

namespace korva::notes {

namespace {

// Line-of-business codes of the company.
bool Frigorifico(const std::string& ramo) { return ramo == "FRIG" || ramo == "SOAP"; }

// Codes of the entity types that mark a client as a rural producer.
constexpr int kTipoEntidadeProdutorMetodoA = 9;
// Used for FRIG and SOAP companies when the billing calculation is not METODO_A.
constexpr int kTipoEntidadeProdutor = 5;

// Locks by read-only instead of disabling, so the text can still be focused and copied. Both
// branches set the colour, which lets a later call undo an earlier lock.
void Trava(TDBEdit* edit, bool travado) {
  edit->ReadOnly = travado;
  edit->Color = travado ? clMenu : clWindow;
}

}  // namespace

// Reopens a query for the current note. Closing first matters because a new parameter value takes
// effect only when the query is opened again.
void TF_NotasFiscaisDetalhe::AbreDaNota(data::Query& query, const std::string& parametro, const std::string& campo) {
  query.Close();
  query.ParamByName(parametro).SetValue(MainTable->FieldByName(campo).AsVariant());
  query.Open();
}

// Leaves only the given item tab visible, then reloads its query. The caller must have bound the
// query's parameters already, since the query is opened here. A note without items gets a disabled
// modify button.
void TF_NotasFiscaisDetalhe::MostraItens(TTabSheet* aba, data::Query& itens, TSpeedButton* modifica) {
  for (TTabSheet* outra : {TabItensFaturamento, TabItensAvulsa, TabItensDevolucao, TabItensGado})
    outra->TabVisible = outra == aba;
  itens.Close();
  itens.Open();
  modifica->Enabled = !itens.IsEmpty();
}

// True when the note's client has at least one relationship with the given entity type code.
bool TF_NotasFiscaisDetalhe::ClienteComRelacionamento(int codigoTipoEntidade) {
  data::Query query;
  query.SQL.SetText(kSqlRelacionamentoEntidade);
  query.ParamByName("CODIGO_CLIENTE").SetValue(MainTable->FieldByName("CODIGO_CLIENTE").AsVariant());
  query.ParamByName("CODIGO").SetAsInteger(codigoTipoEntidade);
  query.Open();
  return query.FieldByName("QUANTIDADE").AsInteger() > 0;
}

// METODO_A is tested first and overrides the line of business: a FRIG company using it is checked
// for entity type 9, not 5. An AGRI company outside METODO_A sees the panel without any query.
// v_calculo_faturamento must be loaded before this call.
void TF_NotasFiscaisDetalhe::MostraPropriedadeRural(const std::string& ramo) {
  bool mostra = false;
  if (v_calculo_faturamento == "METODO_A")
    mostra = ClienteComRelacionamento(kTipoEntidadeProdutorMetodoA);
  else if (Frigorifico(ramo))
    mostra = ClienteComRelacionamento(kTipoEntidadeProdutor);
  else
    mostra = ramo == "AGRI";
  pnlPropriedadeRural->Visible = mostra;
  // The row only shows the note's rural property.
  Trava(DBEditPropriedadeRural, true);
}

// Loads the form from the current row of MainTable. The order of the steps matters: the company
// parameters opened first supply the NF-e version for the freight query, and the billing method
// read in step 5 is needed for the rural property panel in step 8.
void TF_NotasFiscaisDetalhe::FormShow(TObject* Sender) {
  // The item editors opened from this showing reach its services.
  F_NotasFiscaisDetalhe = this;
  data::Query& nota = *MainTable;
  const Variant empresa = nota.FieldByName("CODIGO_EMPRESA").AsVariant();
  const std::string ramo = RamoAtividadeEmpresa(nota.FieldByName("CODIGO_EMPRESA").AsFloat());

  // 1.
  Q_Parametros.Close();
  Q_Parametros.ParamByName("CODIGO_EMPRESA").SetValue(empresa);
  Q_Parametros.Open();

  // 2.
  habilitaCampos();

  // 3. The access key of a note whose NF-e text file was generated stays as it is.
  data::Query arquivo;
  arquivo.SQL.SetText(kSqlArquivoTextoNFe);
  arquivo.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
  arquivo.Open();
  // One generated file is enough to lock the key. With none, the same call unlocks it again,
  // undoing the lock left by a previously shown note.
  Trava(DBEditChaveAcesso, arquivo.FieldByName("QUANTIDADE").AsInteger() > 0);

  // 4.
  FirstTabField = DBEditEmpresa;
  TF_DetailGrid5::FormShow(Sender);
  gbObservacaoLivro->Visible = true;

  // 5.
  v_calculo_faturamento = ValorConfig("calculo_faturamento").AsString();
  // Cleared on each showing, so a tax change made on an earlier note is not carried over to this
  // one.
  alterou_tributacao = false;
  LabelFrete->Caption = v_calculo_faturamento == "METODO_C" ? "Base de Cálculo Frete" : "Valor Frete";

  // 6. The note's kind decides its items.
  const std::string origem = nota.FieldByName("DESC_ORIGEM").AsString();
  // The comparison is exact. Any other origin, an empty one included, is handled as a return to a
  // supplier, both here and in the choice of items below.
  if (origem == "Avulsa" || origem == "Faturamento") {
    LabelParceiro->Caption = "Cliente";
    DBEditParceiro->SetDataField("CODIGO_CLIENTE");
    DBTextParceiro->SetDataField("RAZAO_SOCIAL_CLIENTE");
  } else {
    LabelParceiro->Caption = "Fornecedor";
    DBEditParceiro->SetDataField("CODIGO_FORNECEDOR");
    DBTextParceiro->SetDataField("RAZAO_SOCIAL_FORNECEDOR");
  }
  if (origem == "Avulsa") {
    tipoNota_ = 'S';
    Q_Item_Servico.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
    MostraItens(TabItensAvulsa, Q_Item_Servico, b_ModificaItemAvulsa);
  } else if (origem == "Faturamento") {
    tipoNota_ = 'F';
    Q_Item_Saida.Close();
    // The text is chosen before the parameter is bound, because the parameter belongs to the text
    // being run.
    Q_Item_Saida.SQL.SetText(Frigorifico(ramo) ? kSqlItemSaidaMetodoC : kSqlItemSaida);
    Q_Item_Saida.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
    MostraItens(TabItensFaturamento, Q_Item_Saida, b_ModificaItemFaturamento);
  } else {
    const Variant devolucao = nota.FieldByName("ID_NOTA_DEVOLUCAO").AsVariant();
    // A return of cattle has no inbound items: its items are the cattle ones.
    if (ramo == "FRIG" && nota.FieldByName("SITUACAO_DEV").AsFloat() <= 0) {
      tipoNota_ = 'G';
      Q_Item_Gado.ParamByName("ID_NOTA_DEVOLUCAO").SetValue(devolucao);
      MostraItens(TabItensGado, Q_Item_Gado, b_ModificaItemGado);
    } else {
      tipoNota_ = 'D';
      // Warns about diverging units before the list opens, so the user knows why some items are
      // absent from it.
      validaUnidadeMedida(nota.FieldByName("ID_NOTA_DEVOLUCAO").AsFloat());
      Q_Item_Devolucao.ParamByName("ID_NOTA_DEVOLUCAO").SetValue(devolucao);
      MostraItens(TabItensDevolucao, Q_Item_Devolucao, b_ModificaItemDevolucao);
    }
  }
  PageControl1->SetActivePage(TabCorpoNota);
  // Focus is requested only from a control that can take it, since SetFocus on a hidden or
  // disabled control raises an error. If neither field qualifies, the focus stays where it is.
  if (DBEditEspecieReferenciada->CanFocus())
    DBEditEspecieReferenciada->SetFocus();
  else if (DBEditIndice->CanFocus())
    DBEditIndice->SetFocus();

  // 7.
  Q_ModalidadeFrete.Close();
  // Version 3.10 is the fallback for a company without a parameters row. When a row exists its
  // value is used as it is.
  Q_ModalidadeFrete.ParamByName("VERSAO_XML_NFE").SetValue(Q_Parametros.IsEmpty()
                                                               ? Variant(std::string("3.10"))
                                                               : Q_Parametros.FieldByName("VERSAO_XML_NFE").AsVariant());
  Q_ModalidadeFrete.Open();
  AbreDaNota(Q_Tributacao_Saida, "SEQUENCIAL_NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA");
  AbreDaNota(Q_Desconto_Nota, "SEQUENCIAL_NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA");
  // A note without discounts gets both its discount grid and the modify button disabled.
  DBGridDesconto->Enabled = !Q_Desconto_Nota.IsEmpty();
  b_ModificaDesconto->Enabled = !Q_Desconto_Nota.IsEmpty();
  AbreDaNota(Q_Totais, "SEQUENCIAL_NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA");
  AbreDaNota(Q_UF, "SEQUENCIAL_NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA");

  // 8.
  MostraPropriedadeRural(ramo);

  // 9. The note's totals follow the user's right.
  const bool autorizado = Usuario_Autorizado_Alterar_Notas();
  // These fields are disabled outright, unlike the read-only lock of Trava, so without the right
  // they cannot even be focused.
  for (TDBEdit* total : {DBEditValorTotal, DBEditTotalProdutos}) {
    total->Enabled = autorizado;
    total->Color = autorizado ? clWhite : clMenu;
  }

  // 10. A company that issues NF-e keeps its summary tax lines as generated.
  utiliza_nfe = BuscaValor("korva_ven.parametros", "utiliza_nfe", "codigo_empresa", "", empresa).AsDouble();
  // Only the value 1 disables the three buttons; any other number leaves them enabled.
  for (TSpeedButton* botao : {b_AdicionaTributacao, b_ModificaTributacao, b_ExcluiTributacao})
    botao->Enabled = utiliza_nfe != 1;

  // 11.
  validaCategoria();
  desabilitaCampos();

  // 12.
  valida_cfop = nota.FieldByName("VALIDA_CFOP").AsInteger();
  AbreDaNota(Q_NotaSaidaDocumentos, "SEQUENCIAL_NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA");
}

}  // namespace korva::notes
