// The issued-notes detail around its items: which editor opens the note's items and what it saves
// first, the editor's DIEF choice kept current, the checks when an item row is posted and what is
// written and recalculated afterwards (audit entry, the server's weight calculation, the item's
// update, the summary tax lines, the service item a cattle item mirrors).
#include "frame/korva_audit.h"
#include "frame/korva_lookups.h"
#include "notes/detalhe/f_notas_fiscais_detalhe.h"
#include "notes/detalhe/notas_fiscais_detalhe_queries.h"
#include "notes/notas_fiscais/f_notas_fiscais.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/ui/dialogs.h"

namespace korva::notes {

namespace {

bool EmEdicao(const data::DataSet& dataSet) {
  return dataSet.State() == data::dsEdit || dataSet.State() == data::dsInsert;
}

// A null field and a text of no characters both count as empty; a field holding "0" does not.
bool Vazio(const data::Field& field) { return field.IsNull() || field.AsString().empty(); }

// Deferred ICMS is a percentage of 0 to 100.
void VerificaDiferimento(data::DataSet& item) {
  // Both bounds are allowed: 0 and 100 pass, while 100.01 and -0.5 stop the post. Abort is what
  // keeps the row from being posted; the message alone would not.
  const double diferido = item.FieldByName("ICMS_DIFERIDO").AsFloat();
  if (diferido > 100) {
    MessageBox("Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!", "Atenção",
               MB_OK | MB_ICONERROR);
    Abort();
  }
  if (diferido < 0) {
    MessageBox("Atenção! Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!",
               "Atenção", MB_OK | MB_ICONERROR);
    Abort();
  }
}

// A negative ICMS-ST is refused, whereas ZeraDifalNegativo quietly sets a negative value to 0.
// Here the clerk has to correct it; 0 passes.
void VerificaIcmsSt(data::DataSet& item) {
  if (item.FieldByName("VALOR_ICMS_ST").AsFloat() >= 0) return;
  MessageDlg("O Valor do imposto ICMS-ST não pode ser negativo! Por favor verifique!", mtError, {mbOK});
  Abort();
}

// The interstate-difference values never go below 0.
void ZeraDifalNegativo(data::DataSet& item) {
  for (const char* campo : {"VALOR_ICMS_INTER_UF_REM", "VALOR_ICMS_INTER_UF_DESTINO", "VALOR_COMBATE_POBREZA"}) {
    data::Field& valor = item.FieldByName(campo);
    if (valor.AsFloat() < 0) valor.SetAsFloat(0);
  }
}

// Reads PRECO without testing for an empty result: the two statements passed in select
// NVL(MAX(...), 0) without GROUP BY, which gives one row even for a product without a price. The
// parameter name is an argument because one statement takes the product's key and the other its
// code.
Variant PrecoPauta(const char* sql, const std::string& parametro, const Variant& valor) {
  data::Query pauta;
  pauta.SQL.SetText(sql);
  pauta.ParamByName(parametro).SetValue(valor);
  pauta.Open();
  return pauta.FieldByName("PRECO").AsVariant();
}

// A posted row is written by its update statement at once and the cache cleared.
void GravaItem(data::Query& itens) {
  // When ApplyUpdates throws, CommitUpdates is not reached, so the change stays in the cache.
  itens.ApplyUpdates();
  itens.CommitUpdates();
}

}  // namespace

// --- editors ---

TEditorItensNotaCriado& TF_NotasFiscaisDetalhe::Editor(TEditorItensNota editor) {
  TEditorItensNotaCriado& criado = editores_[static_cast<size_t>(editor)];
  if (criado.formulario == nullptr) throw Exception(std::string(NomeEditorItensNota(editor)) + " não disponível.");
  return criado;
}

// Saves the note before an item editor opens and puts it back into edit, so the clerk goes on
// where he was. A note being inserted is saved only when tambemInsercao is true; one merely
// browsed is left as it is.
void TF_NotasFiscaisDetalhe::GravaNotaEmEdicao(bool tambemInsercao) {
  data::Query& nota = Nota();
  const bool editando = nota.State() == data::dsEdit || (tambemInsercao && nota.State() == data::dsInsert);
  if (!editando) return;
  Grava();
  nota.Edit();
}

void TF_NotasFiscaisDetalhe::B_ModificaItemClick(TObject* /*Sender*/) {
  // For 'S', 'D' and 'G' the editor is looked up before the note is saved, so a missing editor
  // throws with nothing written yet. 'F' opens its editor without saving the note.
  switch (tipoNota_) {
    case 'F':
      Editor(TEditorItensNota::Faturamento).formulario->AlteraRegistro(Q_Item_Saida);
      break;
    case 'S': {
      TF_DetailGrid5* editor = Editor(TEditorItensNota::Avulsa).formulario;
      GravaNotaEmEdicao(false);
      editor->AlteraRegistro(Q_Item_Servico);
      break;
    }
    case 'D': {
      TEditorItensNotaCriado& editor = Editor(TEditorItensNota::Devolucao);
      GravaNotaEmEdicao(false);
      // The callback is optional. The flag is read after the save and handed over before the
      // editor opens on the item.
      if (editor.geraEstornoDebitoIndevidoDevolucao)
        editor.geraEstornoDebitoIndevidoDevolucao(Nota().FieldByName("GERA_ESTORNO_DEB_IND_DEVOLUCAO").AsFloat());
      editor.formulario->AlteraRegistro(Q_Item_Devolucao);
      break;
    }
    case 'G': {
      TF_DetailGrid5* editor = Editor(TEditorItensNota::Gado).formulario;
      GravaNotaEmEdicao(false);
      editor->AlteraRegistro(Q_Item_Gado);
      break;
    }
    default:
      break;
  }
}

void TF_NotasFiscaisDetalhe::ItemDataChange(data::DataSource& Sender, data::Field* Field) {
  if (Field == nullptr) return;
  const bool venda = &Sender == &DS_Item_Saida;
  const std::string& campo = Field->FieldName();
  const bool st = campo == "VALOR_ICMS_ST" || (venda && campo == "VALOR_ICMS_ST_RETIDO");
  if (!st) return;
  // The source decides the editor, and a source that is neither sales nor service counts as a
  // return. The retained ST value gets this far for sales items only.
  const TEditorItensNota editor = venda                               ? TEditorItensNota::Faturamento
                                  : &Sender == &DS_Item_Servico       ? TEditorItensNota::Avulsa
                                                                      : TEditorItensNota::Devolucao;
  // Reads editores_ directly because Editor() throws when the form is missing; a mere field change
  // must go on without one.
  const TEditorItensNotaCriado& criado = editores_[static_cast<size_t>(editor)];
  if (!criado.configurarDief) return;
  data::DataSet& item = Field->GetDataSet();
  criado.configurarDief(item.FieldByName("OPERACAO").AsString(), item.FieldByName("TIPO_NATUREZA").AsString(),
                        Field->AsFloat());
}

// --- the post of an item ---

void TF_NotasFiscaisDetalhe::Q_Item_SaidaBeforePost(data::DataSet& item) {
  // The key has to follow the product code before the guideline price is read, since
  // kSqlPautaProduto searches by SEQUENCIAL_PRODUTO. In the other order a changed code would get
  // the earlier product's price.
  item.FieldByName("SEQUENCIAL_PRODUTO")
      .SetValue(BuscaValor("korva_ven.produto", "sequencial_produto", "codigo_produto", "",
                           item.FieldByName("CODIGO_PRODUTO").AsVariant()));
  item.FieldByName("DESCRICAO_TIPO_UNIDADE")
      .SetAsString(item.FieldByName("TIPO_UNIDADE_MEDIDA").AsString() == "U" ? "Unidade" : "Peso");
  // Only a null is filled. A product without a guideline price gets 0, which is no longer null, so
  // the next post does not search again.
  if (item.FieldByName("VALOR_UNITARIO_PAUTA").IsNull())
    item.FieldByName("VALOR_UNITARIO_PAUTA")
        .SetValue(PrecoPauta(kSqlPautaProduto, "SEQUENCIAL_PRODUTO", item.FieldByName("SEQUENCIAL_PRODUTO").AsVariant()));
  VerificaDiferimento(item);
  VerificaIcmsSt(item);
  validaNCM(item.FieldByName("CODIGO_NCM").AsString());
  ZeraDifalNegativo(item);
}

void TF_NotasFiscaisDetalhe::Q_Item_ServicoBeforePost(data::DataSet& item) {
  // Q_UF must stand on this note before the CFOP rules below read UF_CLIENTE_FORNECEDOR from it.
  AbreDaNota(Q_UF, "SEQUENCIAL_NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA");

  data::Field& cfop = item.FieldByName("CODIGO_NATUREZA_OPERACAO");
  if (!Vazio(cfop)) {
    data::Query natureza;
    natureza.SQL.SetText(kSqlNaturezaSaida);
    natureza.ParamByName("CODIGO_NATUREZA_OPERACAO").SetValue(cfop.AsVariant());
    natureza.Open();
    // After a refusal the clerk corrects the CFOP in the editor.
    const auto recusa = [this](const std::string& mensagem) {
      MessageDlg(mensagem, mtError, {mbOK});
      if (TF_DetailGrid5* editor = EditorItens(TEditorItensNota::Avulsa))
        if (auto* edit = dynamic_cast<TWinControl*>(editor->FindComponent("DBEdit15")); edit && edit->CanFocus())
          edit->SetFocus();
      Abort();
    };
    // The Abort in recusa ends the post, so the lines below can count on a row being there.
    if (natureza.IsEmpty()) recusa("Natureza de Operação inexistente !");
    const std::string tipo = natureza.FieldByName("TIPO_NATUREZA").AsString();
    // With the company in SP, a note for SP needs 'DE', one for RJ needs 'FE' and one for EX needs
    // 'EI'. The last test leaves EX out; otherwise an 'EI' nature would pass the second rule and
    // fail the third.
    if (valida_cfop == 1) {
      const std::string ufEmpresa = lista_.Q_Empresa.FieldByName("UF").AsString();
      const std::string ufNota = Q_UF.FieldByName("UF_CLIENTE_FORNECEDOR").AsString();
      if (ufEmpresa == ufNota && tipo != "DE")
        recusa("Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!");
      if (ufNota == "EX" && tipo != "EI")
        recusa("Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !");
      if (ufEmpresa != ufNota && tipo != "FE" && ufNota != "EX")
        recusa("Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!");
    }
    item.FieldByName("DESCRICAO_NATUREZA_OPERACAO").SetValue(natureza.FieldByName("NOME").AsVariant());
  }

  // An empty CFOP skips the whole block above and is refused only under METODO_C.
  if (ValorConfig("calculo_faturamento").AsString() == "METODO_C" && Vazio(cfop)) {
    MessageDlg("O campo natureza operação não pode ser nulo!", mtInformation, {mbOK});
    Abort();
  }
  if (!Vazio(item.FieldByName("CODIGO_PRODUTO")) && item.FieldByName("VALOR_UNITARIO_PAUTA").IsNull())
    item.FieldByName("VALOR_UNITARIO_PAUTA")
        .SetValue(PrecoPauta(kSqlPautaCodigoProduto, "CODIGO_PRODUTO", item.FieldByName("CODIGO_PRODUTO").AsVariant()));
  VerificaDiferimento(item);
  // The rates are copied before the row is written, so a rate of 18 in ALIQUOTA_ICMS_NFE also
  // lands in ICMS.
  item.FieldByName("ICMS").SetValue(item.FieldByName("ALIQUOTA_ICMS_NFE").AsVariant());
  item.FieldByName("IPI").SetValue(item.FieldByName("ALIQUOTA_IPI_NFE").AsVariant());
  item.FieldByName("SITUACAO_TRIBUTARIA_COFINS").SetValue(item.FieldByName("SITUACAO_TRIBUTARIA_PIS").AsVariant());
  VerificaIcmsSt(item);
  validaNCM(item.FieldByName("CODIGO_NCM").AsString());
  ZeraDifalNegativo(item);
}

void TF_NotasFiscaisDetalhe::Q_Item_DevolucaoBeforePost(data::DataSet& item) {
  VerificaDiferimento(item);
  VerificaIcmsSt(item);
  // Copied before the check, so that validaNCM tests the very code that is stored, even when it
  // was taken from the NF-e.
  item.FieldByName("CODIGO_NCM").SetValue(item.FieldByName("NCM").AsVariant());
  validaNCM(item.FieldByName("CODIGO_NCM").AsString());
}

void TF_NotasFiscaisDetalhe::Q_Item_SaidaAfterPost(data::DataSet& item) {
  data::Query& nota = Nota();
  Log_Korva = "(Alteração - Itens NF [Gravação]) - ID Item Saida Produto: " +
              item.FieldByName("ID_ITEM_SAIDA_PRODUTO").AsString() + " - Quantidade: " +
              item.FieldByName("QUANTIDADE").AsString() + " - Peso: " + item.FieldByName("PESO").AsString() +
              " - Total: " + item.FieldByName("VALOR_TOTAL").AsString() + " - Usuário: " + UsuarioAtual() +
              " - Data: " + DateToStr(DataServidor());
  GravaLogAuditoria(Log_Korva, "update", "F_Faturamento_Nota_Saida");

  // The server weighs the note as its items are stored now, before this item's change, and
  // commits; the note row is read again (header changes not saved yet are dropped).
  if (v_calculo_faturamento == "METODO_B") {
    // The key and the edit state are taken before Cancel and Close, because the reopened query
    // keeps neither; Locate and Edit then restore them.
    const Variant chave = nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant();
    data::Query bloco;
    bloco.SQL.SetText(kSqlCalculaPesoB);
    bloco.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(chave);
    bloco.ExecSQL();
    const bool editando = EmEdicao(nota);
    if (editando) nota.Cancel();
    nota.CancelUpdates();
    nota.Close();
    nota.Open();
    nota.Locate("SEQUENCIAL_NOTA_SAIDA", chave);
    if (editando) nota.Edit();
  }

  // The item goes to the database before the tax lines are generated: the server block receives
  // only the note's key and can work only from stored rows.
  GravaItem(Q_Item_Saida);
  GerarTributacao(nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat(), "F",
                  nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat(), nota.FieldByName("CODIGO_EMPRESA").AsFloat());
}

void TF_NotasFiscaisDetalhe::Q_Item_ServicoAfterPost(data::DataSet& /*item*/) {
  GravaItem(Q_Item_Servico);
  data::Query& nota = Nota();
  GerarTributacao(nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat(), "S",
                  nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat(), nota.FieldByName("CODIGO_EMPRESA").AsFloat());
}

void TF_NotasFiscaisDetalhe::Q_Item_DevolucaoAfterPost(data::DataSet& item) {
  // The note's key comes from the item's own row here, not from the header, and is read before the
  // item is written.
  const double notaDoItem = item.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat();
  GravaItem(Q_Item_Devolucao);
  GerarTributacao(notaDoItem, "D", notaDoItem, Nota().FieldByName("CODIGO_EMPRESA").AsFloat());
}

void TF_NotasFiscaisDetalhe::Q_Item_GadoAfterPost(data::DataSet& item) {
  // The field names double as parameter names, so the list must match the statement. When no
  // service item was paired with the cattle item, SEQUENCIAL_ITEM_NOTA_SERVICO is null, the WHERE
  // matches nothing and the update changes no row without an error.
  data::Query servico;
  servico.SQL.SetText(kSqlAtualizaServicoGado);
  for (const char* campo : {"DESCRICAO", "CODIGO_UNIDADE_MEDIDA", "QUANTIDADE", "VALOR_UNITARIO", "VALOR_TOTAL",
                            "SITUACAO_TRIBUTARIA_ICMS", "SITUACAO_TRIBUTARIA_IPI", "CODIGO_NATUREZA_OPERACAO",
                            "SEQUENCIAL_ITEM_NOTA_SERVICO"})
    servico.ParamByName(campo).SetValue(item.FieldByName(campo).AsVariant());
  servico.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA").AsVariant());
  servico.ExecSQL();
}

void TF_NotasFiscaisDetalhe::GerarTributacao(double sequencial_nota, const std::string& /*tipo_nota*/,
                                             double /*sequencial_nota_saida*/, double /*codigo_empresa*/) {
  // The tax lines are reopened after success and after failure alike, so the list shows what the
  // server left; an error then goes on to the caller. Of the arguments only the note's key is
  // used.
  const auto reabre = [this] { AbreDaNota(Q_Tributacao_Saida, "SEQUENCIAL_NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA"); };
  try {
    data::Query bloco;
    bloco.SQL.SetText(kSqlGeraTributacao);
    bloco.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(sequencial_nota);
    bloco.ExecSQL();
  } catch (...) {
    reabre();
    throw;
  }
  reabre();
}

}  // namespace korva::notes
