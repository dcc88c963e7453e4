/*
 * Prepares the tables the item form reads and drives the real forms on top of them. The
 * constructor adds the fixed lookup rows, Fiscal, LinhaGrupo and Categoria refine them, and
 * NotaComItem writes the note and its item before the list is shown or repositioned. NoItem and
 * NoItemNovo then open the header and the item form as nested modals, run the test's callback in
 * the inner one and close both. Rows use fixed keys throughout, so a test that builds the note
 * more than once has to call Limpa in between.
 */
#include "nota_avulsa_item_fixture.h"

namespace korva::test {

NotaAvulsaItemTest::NotaAvulsaItemTest() {
  pesquisa_ = CreateForm<TF_PesquisaGlobal>();
  // The search forms are reached through global pointers, so each one is created here and
  // published before a test can open it. The members own the forms; the globals only refer to
  // them.
  F_PesquisaGlobal = pesquisa_.get();
  pesquisa2_ = CreateForm<TF_PesquisaGlobal2>();
  F_PesquisaGlobal2 = pesquisa2_.get();
  pesquisa5_ = CreateForm<TF_PesquisaGlobal5>();
  F_PesquisaGlobal5 = pesquisa5_.get();
  Execute("INSERT INTO korva.config_korva (codigo_pais_empresa, moeda_nacional) VALUES (55, 1)");
  Execute("INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (7, 'Venda')");
  Execute("INSERT INTO korva_mat.material (codigo_material, nome, tipo_material) VALUES (501, 'Picanha', 'P')");
  Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material) "
          "VALUES (1, '501', 'Picanha', 501)");
  struct Situacao {
    int codigo, tipo, reducao, substituicao, diferimento, monofasica;
    const char* descricao;
  };
  // The values are positional and mostly 0 or 1, so a swapped pair compiles unnoticed. {70, 1, 1,
  // 1, 0, 0} reads as type 1 with reduction and substitution, without deferral or single phase.
  // Types 1, 2 and 3 are charged, exempt and others.
  const Situacao situacoes[] = {
      {0, 1, 0, 0, 0, 0, "Tributada integralmente"},   {20, 1, 1, 0, 0, 0, "Com redução de base"},
      {10, 1, 0, 1, 0, 0, "Tributada com ST"},         {70, 1, 1, 1, 0, 0, "Com redução e ST"},
      {51, 1, 0, 0, 1, 0, "Diferimento"},              {40, 2, 0, 0, 0, 0, "Isenta"},
      {90, 3, 0, 0, 0, 0, "Outras"},                   {60, 3, 0, 1, 0, 0, "ICMS cobrado por ST"},
      {2, 1, 0, 0, 0, 1, "Monofásica própria"},        {15, 1, 1, 0, 0, 1, "Monofásica com retenção"},
      {53, 1, 1, 0, 1, 1, "Monofásica com diferimento"}, {61, 3, 0, 0, 0, 1, "Monofásica retida"},
      {102, 1, 0, 0, 0, 1, "Monofásica própria, origem estrangeira"},
  };
  for (const Situacao& s : situacoes)
    Execute("INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, "
            "codigo_tipo_tributacao, codigo_tipo_reducao, substituicao_tributaria, diferimento, "
            "tributacao_monofasica) VALUES (" +
            std::to_string(s.codigo) + ", '" + s.descricao + "', " + std::to_string(s.tipo) + ", " +
            std::to_string(s.reducao) + ", " + std::to_string(s.substituicao) + ", " +
            std::to_string(s.diferimento) + ", " + std::to_string(s.monofasica) + ")");
  Execute("INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, codigo_tipo_tributacao, "
          "tributado_aliquota_zero, operacao) VALUES ('050', 'Saída tributada', 1, 0, 'S')");
  // Has the same taxation type 1 as '050'; the zero-rate flag is what tells the two apart.
  Execute("INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, codigo_tipo_tributacao, "
          "tributado_aliquota_zero, operacao) VALUES ('051', 'Saída tributada com alíquota zero', 1, 1, 'S')");
  Execute("INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, codigo_tipo_tributacao, "
          "tributado_aliquota_zero, operacao) VALUES ('053', 'Saída não tributada', 2, 0, 'S')");
  struct PisCofins {
    const char* codigo;
    int tipo, zero;
    const char* descricao;
  };
  const PisCofins pisCofins[] = {{"01", 1, 0, "Tributável"},          {"06", 1, 1, "Alíquota zero"},
                                 {"07", 2, 0, "Isenta"},              {"08", 3, 0, "Sem incidência"},
                                 {"49", 4, 0, "Outras operações de saída"}};
  // The code is written twice, quoted for the text column and bare for the numeric one: "06"
  // becomes '06' and the number 6.
  for (const PisCofins& p : pisCofins)
    Execute(std::string("INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, "
                        "codigo_situacao_pis_cofins, descricao, codigo_tipo_tributacao, tributado_aliquota_zero, "
                        "operacao) VALUES ('") +
            p.codigo + "', " + p.codigo + ", '" + p.descricao + "', " + std::to_string(p.tipo) + ", " +
            std::to_string(p.zero) + ", 'S')");
}

// Runs before the members are destroyed, so the globals stop pointing at the search forms before
// those are freed.
NotaAvulsaItemTest::~NotaAvulsaItemTest() {
  F_PesquisaGlobal = nullptr;
  F_PesquisaGlobal2 = nullptr;
  F_PesquisaGlobal5 = nullptr;
}

// Adds a separate failure for each message collected, without stopping at the first, so a test
// that otherwise passed still fails with every error listed.
void NotaAvulsaItemTest::TearDown() {
  for (const std::string& erro : erros_.messages) ADD_FAILURE() << "error shown to the user: " << erro;
}

// Updates product 1 and material 501, which the constructor has already inserted, and adds the
// rows they refer to. The stock row at the end is what makes location 3 valid for the material.
void NotaAvulsaItemTest::Fiscal() {
  Execute("INSERT INTO korva_mat.estado (uf, descricao, codigo_regiao_uf) VALUES ('SP', 'São Paulo', 'R1')");
  Execute("INSERT INTO korva_mat.estado (uf, descricao, codigo_regiao_uf) VALUES ('MG', 'Minas Gerais', 'R2')");
  Execute("INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'Quilograma')");
  Execute("INSERT INTO korva_ven.grupo_icms (id_grupo_icms, codigo_grupo_icms, descricao) VALUES (1, 'G1', 'Carnes')");
  Execute("INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, codigo_situacao_ipi, "
          "aliquota_ipi) VALUES (1, '02013000', '050', 5)");
  Execute("UPDATE korva_ven.produto SET sequencial_grupo_icms = 1, quantidade_caixa = 1, codigo_unidade_medida = 'KG', "
          "id_classificacao_fiscal = 1 WHERE sequencial_produto = 1");
  Execute("UPDATE korva_mat.material SET codigo_almoxarifado = 3, id_classificacao_fiscal = 1, "
          "codigo_unidade_medida = 'KG' WHERE codigo_material = 501");
  Execute("INSERT INTO korva_mat.almoxarifado (id_almoxarifado, codigo_almoxarifado, nome, codigo_empresa) "
          "VALUES (3, 3, 'Câmara Fria', 1)");
  Execute("INSERT INTO korva_mat.estoque (codigo_almoxarifado, codigo_material, ativo) VALUES (3, 501, '1')");
}

// Belongs to group 1, which Fiscal creates. The row key is fixed at 11 and Limpa does not remove
// it, so a second call in the same test would insert that key again. An empty `valores` leaves the
// other columns at their defaults.
void NotaAvulsaItemTest::LinhaGrupo(const std::string& valores) {
  Execute("INSERT INTO korva_ven.item_grupo_icms (id_grupo_icms, sequencial_item_grupo_icms, destino, "
          "sequencial_categoria_pedido) VALUES (1, 11, 'R2', 7)");
  if (!valores.empty())
    Execute("UPDATE korva_ven.item_grupo_icms SET " + valores + " WHERE sequencial_item_grupo_icms = 11");
}

void NotaAvulsaItemTest::NotaComItem(const ItemTeste& item, const std::string& nota, const std::string& extra) {
  Nota({.nota = 1, .categoria = 7});
  if (!nota.empty()) Execute("UPDATE korva_mat.nota_saida SET " + nota + " WHERE sequencial_nota_saida = 1");
  // Empty texts become NULL, and cstPis fills both the PIS and the COFINS column. The product key
  // is looked up from the code, so a code with no product keeps its text and gets a NULL key.
  // Numbers pass through std::to_string and keep six decimals.
  Execute("INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, "
          "codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total, icms, codigo_situacao_tributaria, "
          "situacao_tributaria_ipi, situacao_tributaria_pis, situacao_tributaria_cofins, codigo_produto, "
          "sequencial_produto) VALUES (1, 1, 'P', '" +
          item.unidade + "', " + std::to_string(item.quantidade) + ", " + std::to_string(item.peso) + ", " +
          std::to_string(item.unitario) + ", " + std::to_string(item.total) + ", " + std::to_string(item.icms) +
          ", " + (item.cst.empty() ? std::string("NULL") : "'" + item.cst + "'") + ", " +
          (item.cstIpi.empty() ? std::string("NULL") : "'" + item.cstIpi + "'") + ", " +
          (item.cstPis.empty() ? std::string("NULL, NULL") : "'" + item.cstPis + "', '" + item.cstPis + "'") + ", " +
          (item.produto.empty() ? std::string("NULL, NULL")
                                : "'" + item.produto + "', (SELECT sequencial_produto FROM korva_ven.produto "
                                                       "WHERE codigo_produto = '" + item.produto + "')") +
          ")");
  // Runs after the insert so that it can override any value of it: Exportacao inserts quantity 1,
  // and "quantidade = 2" then replaces it.
  if (!extra.empty())
    Execute("UPDATE korva_mat.item_nota_servico SET " + extra + " WHERE sequencial_item_nota_servico = 1");
  // The list is shown once per test. On later calls it is already open and Localiza is enough.
  // Either way the rows must be written by this point.
  if (mostrada_) return Localiza();
  Mostra();
  mostrada_ = true;
}

// Columns that are not named keep their value from earlier calls. `valores` must not be empty, as
// the UPDATE would have nothing to set.
void NotaAvulsaItemTest::Categoria(const std::string& valores) {
  Execute("UPDATE korva_ven.categoria_pedido SET " + valores + " WHERE sequencial_categoria_pedido = 7");
}

// Deletes every note and item, including those a test added besides note 1. Export references
// stay, so tests that reuse item key 1 delete those themselves.
void NotaAvulsaItemTest::Limpa() {
  Execute("DELETE FROM korva_mat.item_nota_servico");
  Execute("DELETE FROM korva_mat.nota_saida");
}

// The handlers are set from the outside in, and nothing runs until the click on B_Altera at the
// end. That click opens the header, whose handler opens the item, whose handler runs `acao`. Each
// form closes before the one around it continues.
void NotaAvulsaItemTest::NoItem(const std::function<void(TF_Nota_Avulsa_Detalhe_Item&)>& acao,
                                const std::function<void(TF_Nota_Avulsa_Detalhe&)>& antes) {
  driver_.OnShowModal<TF_Nota_Avulsa_Detalhe>([&](TF_Nota_Avulsa_Detalhe& d) {
    if (antes) antes(d);
    driver_.OnShowModal<TF_Nota_Avulsa_Detalhe_Item>([&](TF_Nota_Avulsa_Detalhe_Item& i) {
      acao(i);
      if (!i.Visible) return;  // saved and closed by the test
      i.SetActiveControl(i.DBEdit9);
      // Drops whatever the test left unsaved, so the form closes from browse state with no pending
      // edit.
      if (i.MainTable->State() != data::DataSetState::dsBrowse) i.MainTable->Cancel();
      i.B_Sair->Click();
    });
    // Opens the item form and returns once its handler has closed it; only then is the header
    // left.
    d.Item()->AlteraRegistro(d.Q_Item_Servico);
    d.B_Sair->Click();
  });
  form_->B_Altera->Click();
}

void NotaAvulsaItemTest::NoItemNovo(const std::function<void(TF_Nota_Avulsa_Detalhe_Item&)>& acao,
                                    const std::function<void(TF_Nota_Avulsa_Detalhe&)>& antes) {
  driver_.OnShowModal<TF_Nota_Avulsa_Detalhe>([&](TF_Nota_Avulsa_Detalhe& d) {
    if (antes) antes(d);
    // The header gives a new line its key and note (its own defaults are the header's business).
    d.Q_Item_Servico.AfterInsert = [&d](data::DataSet&) {
      // Key 2 keeps the new line apart from item 1 of NotaComItem, and note 1 ties it to the open
      // header. Assigning AfterInsert replaces the handler the query had before.
      d.Q_Item_Servico.FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO").SetAsInteger(2);
      d.Q_Item_Servico.FieldByName("SEQUENCIAL_NOTA_SAIDA").SetAsInteger(1);
      d.Q_Item_Servico.FieldByName("TIPO").SetAsString("P");
    };
    driver_.OnShowModal<TF_Nota_Avulsa_Detalhe_Item>([&](TF_Nota_Avulsa_Detalhe_Item& i) {
      acao(i);
      if (!i.Visible) return;
      // For a line not yet saved, Cancel discards the inserted row altogether, so nothing of it
      // stays in the note.
      if (i.MainTable->State() != data::DataSetState::dsBrowse) i.MainTable->Cancel();
      i.B_Sair->Click();
    });
    d.Item()->NovoRegistro(d.Q_Item_Servico);
    d.B_Sair->Click();
  });
  form_->B_Altera->Click();
}

}  // namespace korva::test
