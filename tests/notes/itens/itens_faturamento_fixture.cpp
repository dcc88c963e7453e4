/*
 * Prepares a sales note with known tax amounts and drives the real sales-item editor over it. The
 * constructor registers the editors, puts the search forms behind their globals, fills the
 * reference tables and then overwrites the note and its item; the destructor takes the
 * registrations and globals back. Item, NotaSet and Metodo write straight to the database, so a
 * test calls them before Edita opens the forms. Inside the action, Digita, Valor and Texto work on
 * the row being edited, whereas Gravado reads the stored one. Edita itself discards pending
 * changes, so a test that wants them stored must save within its action.
 */
#include "notes/itens/itens_faturamento_fixture.h"

#include "notes/detalhe/editores_itens_nota.h"
#include "notes/itens/registro_editores_itens.h"
#include "frame/search/pesquisa_global.h"
#include "frame/search/pesquisa_global5.h"
#include "platform/ui/dialogs.h"

namespace korva::test {

using notes::TF_NotasFiscaisFaturamentoItensDetalhe;

ItensFaturamentoFixture::ItensFaturamentoFixture() {
  notes::RegistraEditorFaturamento();
  // The tax-line tests derive from this fixture and open this second editor.
  notes::RegistraEditorTributacao();
  // The fixture owns both search forms; the globals are bare pointers to them and must be cleared
  // before the forms go.
  pesquisa_ = CreateForm<TF_PesquisaGlobal>();
  F_PesquisaGlobal = pesquisa_.get();
  pesquisa5_ = CreateForm<TF_PesquisaGlobal5>();
  F_PesquisaGlobal5 = pesquisa5_.get();

  // ICMS situations: code, description, taxation type, substitution, reduction type, deferral,
  // monophasic.
  for (const char* situacao : {
           "0, 'Tributada integralmente', 1, 0, 0, 0, 0",
           "10, 'Tributada e com cobrança do ICMS por ST', 1, 1, 1, 0, 0",
           "20, 'Com redução de base de cálculo', 1, 0, 1, 0, 0",
           "30, 'Isenta e com cobrança do ICMS por ST', 2, 1, 0, 0, 0",
           "40, 'Isenta', 2, 0, 0, 0, 0",
           "41, 'Não tributada', 3, 0, 0, 0, 0",
           "51, 'Diferimento', 1, 0, 0, 1, 0",
           "60, 'ICMS cobrado anteriormente por ST', 3, 1, 0, 0, 0",
           "2, 'Tributação monofásica própria', 1, 0, 0, 0, 1",
           "15, 'Monofásica própria e com retenção', 1, 0, 1, 0, 1",
           "53, 'Monofásica com recolhimento diferido', 1, 0, 0, 1, 1",
           "61, 'Monofásica cobrada anteriormente', 3, 0, 0, 0, 1",
       })
    Execute(std::string("INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, "
                        "codigo_tipo_tributacao, substituicao_tributaria, codigo_tipo_reducao, diferimento, "
                        "tributacao_monofasica) VALUES (") + situacao + ")");
  // PIS/COFINS situations (outbound and inbound rows): code, description, taxation type,
  // taxed at rate zero.
  for (const char* situacao : {
           "'01', 1, 'Operação tributável com alíquota básica', 1, 0",
           "'04', 4, 'Operação tributável monofásica - revenda a alíquota zero', 2, 0",
           "'06', 6, 'Operação tributável a alíquota zero', 1, 1",
           "'49', 49, 'Outras operações de saída', 3, 0",
       }) {
    // Four situations times two directions give eight rows. The inner quotes belong to the SQL
    // text the pieces are pasted into.
    for (const char* operacao : {"'S'", "'E'"})
      Execute(std::string("INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, "
                          "codigo_situacao_pis_cofins, descricao, codigo_tipo_tributacao, tributado_aliquota_zero, "
                          "operacao) VALUES (") +
              situacao + ", " + operacao + ")");
  }
  // Of the situations above, '04' alone gets a revenue nature.
  Execute("INSERT INTO korva_fis.natureza_receita_pis_cofins (id_natureza_receita_pis_cofins, "
          "codigo_situacao_pis_cofins, codigo_natureza_receita, descricao) VALUES (71, '04', '101', 'Carnes bovinas')");
  // Just 5101 and 5102 are both outbound and inside the state. The nature search of the tax-line
  // tests expects exactly these two, so another 'S'/'DE' row would break it.
  for (const char* natureza : {"5101, 'Venda de produção', 'S', 'DE'", "5102, 'Venda de mercadoria', 'S', 'DE'", "6108, 'Venda a não contribuinte', 'S', 'FE'",
                               "7101, 'Venda para o exterior', 'S', 'EI'", "1101, 'Compra', 'E', 'DE'"})
    Execute(std::string("INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, "
                        "tipo_natureza) VALUES (") + natureza + ")");
  for (const char* estado : {"'SC', 'Santa Catarina', 'S'", "'SP', 'São Paulo', 'SE'", "'EX', 'Exterior', 'EX'"})
    Execute(std::string("INSERT INTO korva_mat.estado (uf, descricao, codigo_regiao_uf) VALUES (") + estado + ")");
  for (const char* operacao : {"1, 'Operação com ST retida'", "2, 'Operação sem ST'", "3, 'ST recolhida antes'",
                               "4, 'ST dispensada'", "5, 'Entrada'"})
    Execute(std::string("INSERT INTO korva_fis.op_st_dief_saida (codigo, descricao) VALUES (") + operacao + ")");
  Execute("INSERT INTO korva_fis.formato_icms_st_retido (codigo, descricao) VALUES ('1', 'Retido na entrada')");

  // Note 1 to the client's own state: one weighed item of 30 kg at 10.00 (no discount, no lots).
  NotaDeVenda(1);
  Execute("DELETE FROM korva_ven.item_saida_produto_lote");
  NotaSet("uf = 'SC', total_produtos = 300, desconto = 0, despesas_acessorias = 0");
  // The amounts are written out, not computed, and have to agree: 300 × 12 % = 36, 300 × 1.65 % =
  // 4.95, 300 × 7.6 % = 22.80. The unit price is left as NotaDeVenda stored it.
  Item("desconto = 0, quantidade = 30, total_item = 300, codigo_natureza_operacao = 5101, "
       "codigo_situacao_tributaria = '000', situacao_tributaria_icms = '000', modalidade_icms = 3, "
       "base_calculo_icms = 300, aliquota_icms = 12, aliquota_icms_nfe = 12, aliquota_reducao = 0, "
       "valor_icms_nfe = 36, icms_diferido = 0, valor_frete = 0, agregar_ipi_icms = 0, aliquota_desoneracao = 0, "
       "valor_desoneracao_icms = 0, possui_resolucao_icms_sefaz = 0, base_calculo_icms_st = 0, aliquota_icms_st = 0, "
       "aliquota_reducao_icms_st = 0, valor_icms_st = 0, anulacao_proporcional = 0, valor_icms_st_retido = 0, "
       "motredadrem = 9, situacao_tributaria_ipi = '53', base_calculo_ipi = 0, aliquota_ipi_nfe = 0, valor_ipi_nfe = 0, "
       "situacao_tributaria_pis = '01', situacao_tributaria_cofins = '01', base_calculo_pis = 300, "
       "aliquota_percentual_pis = 1.65, valor_pis_nfe = 4.95, base_calculo_cofins = 300, "
       "aliquota_percentual_cofins = 7.6, valor_cofins_nfe = 22.8");
}

ItensFaturamentoFixture::~ItensFaturamentoFixture() {
  // The form goes first, while the search forms and the registered editors are still there.
  form_.reset();
  // Members are destroyed after this body, so clearing the globals here keeps them from pointing
  // at freed forms.
  F_PesquisaGlobal = nullptr;
  F_PesquisaGlobal5 = nullptr;
  notes::RemoveEditorItensNota(notes::TEditorItensNota::Faturamento);
  notes::RemoveEditorItensNota(notes::TEditorItensNota::Tributacao);
}

// Columns not named keep their values: setting aliquota_icms to 17 leaves valor_icms_nfe at 36.
// The text is pasted into the statement, so strings need their own quotes and decimals a point.
void ItensFaturamentoFixture::Item(const std::string& atribuicoes) {
  Execute("UPDATE korva_ven.item_saida_produto SET " + atribuicoes + " WHERE sequencial_nota_saida = 1");
}

// Useful where the detail compares the note with its lines: the tax-line tests set valor_total to
// 300 so that 100 + 200 matches on closing.
void ItensFaturamentoFixture::NotaSet(const std::string& atribuicoes) {
  Execute("UPDATE korva_mat.nota_saida SET " + atribuicoes + " WHERE sequencial_nota_saida = 1");
}

// Without a WHERE the method changes in every configuration row. The quotes are added here, so the
// caller passes the bare text.
void ItensFaturamentoFixture::Metodo(const std::string& metodo) {
  Execute("UPDATE korva.config_korva SET calculo_faturamento = '" + metodo + "'");
}

// The action runs inside the Click below, while the editor is modal, so its handler is set first.
void ItensFaturamentoFixture::Edita(const std::function<void(TF_NotasFiscaisFaturamentoItensDetalhe&)>& acao) {
  Abre(1, [&](notes::TF_NotasFiscaisDetalhe& d) {
    bool aberto = false;
    driver_.OnShowModal<TF_NotasFiscaisFaturamentoItensDetalhe>([&](TF_NotasFiscaisFaturamentoItensDetalhe& e) {
      aberto = true;
      acao(e);
      // The action may have closed the editor, by saving for instance, and then there is nothing
      // left to leave.
      if (!e.Visible) return;
      // The question is expected just for a changed record, and its answer must be queued before
      // B_Sair is clicked. No drops the edits, so Gravado still returns the old values afterwards.
      if (RegistroAlterado(e.MainTable)) driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
      e.B_Sair->Click();
    });
    d.PageControl1->SetActivePage(d.TabItensFaturamento);
    d.b_ModificaItemFaturamento->Click();
    // Catches a click that opened no editor, in which case the action's expectations never ran.
    EXPECT_TRUE(aberto);
  });
}

// Null reads as 0, so a cleared field and a true zero look alike; a test that must tell them apart
// asks the field for IsNull.
double ItensFaturamentoFixture::Valor(TF_NotasFiscaisFaturamentoItensDetalhe& e, const char* campo) {
  const data::Field& field = e.MainTable->FieldByName(campo);
  return field.IsNull() ? 0 : field.AsFloat();
}

// Fits codes such as CST "000", whose leading zeros would be lost as a number.
std::string ItensFaturamentoFixture::Texto(TF_NotasFiscaisFaturamentoItensDetalhe& e, const char* campo) {
  return e.MainTable->FieldByName(campo).AsString();
}

// The focus ends on DBEditNCM, or on DBEdit5 when DBEditNCM is the edit typed in, because focusing
// the same control again would not leave it.
void ItensFaturamentoFixture::Digita(TF_NotasFiscaisFaturamentoItensDetalhe& e, TWinControl* edit,
                                     const std::string& texto) {
  e.TypeText(edit, texto);
  // Moving the focus on hands the text to the field and runs the edit's exit.
  e.SetActiveControl(e.DBEditNCM == edit ? static_cast<TWinControl*>(e.DBEdit5) : e.DBEditNCM);
}

// Queries the table rather than the editor's data set, so unsaved edits do not show. The text
// lands in the SELECT list, so an SQL expression works as well as a column name.
Variant ItensFaturamentoFixture::Gravado(const std::string& coluna) {
  return Scalar("SELECT " + coluna + " FROM korva_ven.item_saida_produto WHERE sequencial_nota_saida = 1");
}

}  // namespace korva::test
