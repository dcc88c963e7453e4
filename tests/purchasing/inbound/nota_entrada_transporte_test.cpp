// The tab "Transporte" of the inbound-invoice detail: the entry category's freight type and
// transport modality on transport documents, the carrier, the transport modality, the route
// cities, the freight combo per NF-e layout, the CT-e carrier following its party, and the rural
// property panel refreshed by the close and reopen.
#include "nota_entrada_fixture.h"

#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"

namespace korva::test {
namespace {

using purchasing::TF_Nota_Entrada_Detalhe_Novo;

// Category 3 "Frete CT-e" (model 57) fixes freight "F" and the road modality (code 70, with plate);
// category 4 (model 57) fixes nothing; category 5 (model 67) as category 3. Carrier 5 is entity
// 200 (active, plate ABC1D23/SP), carrier 6 entity 201 (inactive); carrier 8 is the supplier's
// own entity (100).
class NotaEntradaTransporteTest : public NotaEntradaFixture {
 protected:
  // Rows that others point to go in first: models 2 and 3 and modality 7 are used by the
  // categories, and entities 200 and 201 by the carriers. Seven freight modes are seeded (codes 0
  // to 5 and 9), the number the freight combo test counts under layout 4.00. Carrier 8's name
  // doubles its apostrophe for SQL, so the stored text has one.
  NotaEntradaTransporteTest() {
    for (const char* sql : {
             "INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico) "
             "VALUES (2, '57', 'CT-e', 1)",
             "INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico) "
             "VALUES (3, '67', 'CT-e OS', 1)",
             "INSERT INTO korva_mat.modalidade_transporte (id_modalidade_transporte, codigo_modalidade_transporte, "
             "descricao, utiliza_placa) VALUES (7, 70, 'Rodoviário', 1)",
             "INSERT INTO korva_mat.modalidade_transporte (id_modalidade_transporte, codigo_modalidade_transporte, "
             "descricao, utiliza_placa) VALUES (8, 80, 'Aéreo', 0)",
             "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, "
             "utiliza_permissao_usuario, id_modelo_documento_efd, tipo_frete, id_modalidade_transporte) "
             "VALUES (3, 'Frete CT-e', 1, 0, 2, 'F', 7)",
             "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, "
             "utiliza_permissao_usuario, id_modelo_documento_efd) VALUES (4, 'CT-e livre', 1, 0, 2)",
             "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, "
             "utiliza_permissao_usuario, id_modelo_documento_efd, tipo_frete, id_modalidade_transporte) "
             "VALUES (5, 'CT-e OS', 1, 0, 3, 'F', 7)",
             "INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa) VALUES (200, 'TRANSPORTES RÁPIDO', 1)",
             "INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa) VALUES (201, 'TRANSPORTES PARADO', 0)",
             "INSERT INTO korva_ven.transportadora (id_transportadora, sequencial_transportadora, razao_social, "
             "id_entidade, placa_veiculo, uf_placa) VALUES (5, 5, 'TRANSPORTES RÁPIDO', 200, 'ABC1D23', 'SP')",
             "INSERT INTO korva_ven.transportadora (id_transportadora, sequencial_transportadora, razao_social, "
             "id_entidade) VALUES (6, 6, 'TRANSPORTES PARADO', 201)",
             "INSERT INTO korva_ven.transportadora (id_transportadora, sequencial_transportadora, razao_social, "
             "id_entidade) VALUES (8, 8, 'FORNECEDOR O''BRIEN', 100)",
             "INSERT INTO korva_fin.cidade (id_cidade, descricao, uf) VALUES (3550308, 'São Paulo', 'SP')",
             "INSERT INTO korva_fis.modalidade_frete_nfe (codigo, descricao) VALUES (0, 'Emitente')",
             "INSERT INTO korva_fis.modalidade_frete_nfe (codigo, descricao) VALUES (1, 'Destinatário')",
             "INSERT INTO korva_fis.modalidade_frete_nfe (codigo, descricao) VALUES (2, 'Terceiros')",
             "INSERT INTO korva_fis.modalidade_frete_nfe (codigo, descricao) VALUES (3, 'Próprio remetente')",
             "INSERT INTO korva_fis.modalidade_frete_nfe (codigo, descricao) VALUES (4, 'Próprio destinatário')",
             "INSERT INTO korva_fis.modalidade_frete_nfe (codigo, descricao) VALUES (9, 'Sem frete')",
             "INSERT INTO korva_fis.modalidade_frete_nfe (codigo, descricao) VALUES (5, 'Outra')"})
      Execute(sql);
  }
  // Changes the invoice's category as the category edit does.
  static void MudaCategoria(TF_Nota_Entrada_Detalhe_Novo& d, int categoria) {
    // Writing the field from code does not make the control lose focus, so the exit handler is
    // called by hand on the next line; without it the category would change and no transport rule
    // would run. The helper leaves the dataset's state to its caller.
    d.MainTable->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsInteger(categoria);
    d.DBEdit28Exit(d.DBEdit28);
  }
};

// The invoice starts in category 4, which fixes neither freight nor modality, so the values
// checked after the switch to category 3 can only come from the switch.
TEST_F(NotaEntradaTransporteTest, CategoriaDeCTeFixaFreteEModalidadeNumaNotaAberta) {
  Nota({.sequencial = 1, .categoria = 4});
  Altera(1, [](TF_Nota_Entrada_Detalhe_Novo& d) {
    data::DataSet& nota = *d.MainTable;
    // A failed ASSERT returns from the lambda, not from the whole test, and skips the steps below
    // it. It is kept for conditions the later checks depend on.
    ASSERT_TRUE(d.tbsTransporte->TabVisible);
    // A CT-e category that fixes nothing leaves the tab usable.
    EXPECT_TRUE(d.b_transportadora->Enabled);
    // Category 3 holds freight "F" and modality id 7. The code 70, the description and the plate
    // flag are not on the category: they have to be fetched from modality row 7.
    MudaCategoria(d, 3);
    EXPECT_EQ(nota.FieldByName("TIPO_FRETE").AsString(), "F");
    EXPECT_EQ(nota.FieldByName("CODIGO_MODALIDADE_TRANSPORTE").AsString(), "70");
    EXPECT_EQ(nota.FieldByName("ID_MODALIDADE_TRANSPORTE").AsInteger(), 7);
    EXPECT_EQ(nota.FieldByName("DESCRICAO_MODALIDADE_TRANSP").AsString(), "Rodoviário");
    // The plate edit shows because modality 7 has utiliza_placa = 1; modality 8, with 0, hides it
    // in the test of the empty modality.
    EXPECT_TRUE(d.DBEdit14->Visible);
    // Situation "A": unlocked again after the modality is written.
    EXPECT_TRUE(d.b_transportadora->Enabled);
    EXPECT_TRUE(d.Pn_ModalidadeFrete->Enabled);
    EXPECT_EQ(d.DBEdit13->Color, clWindow);
    // Cancel drops the pending edit before the form is closed, so the close does not meet a
    // half-changed invoice and nothing of the test's writes is posted.
    nota.Cancel();
    d.B_Sair->Click();
  });
}

// Pins two separate things: the lock that follows from the closed situation, and that running the
// category rules again does not overwrite freight data stored on the invoice.
TEST_F(NotaEntradaTransporteTest, NotaFechadaFicaTravadaEReaberturaNaoReescreveOFrete) {
  Nota({.sequencial = 1, .situacao = "F", .categoria = 3});
  // The stored values differ on purpose from those of category 3 ("C" against "F", modality 8
  // against 7), so a rewrite would show up as "F" and 70 below. The statement has no WHERE and
  // touches every invoice row.
  Execute("UPDATE korva_mat.nota_entrada SET tipo_frete = 'C', id_modalidade_transporte = 8");
  Altera(1, [](TF_Nota_Entrada_Detalhe_Novo& d) {
    data::DataSet& nota = *d.MainTable;
    // Fields can be written only in edit or insert state. Entering edit first makes the check
    // meaningful: the values stay because the rules leave them alone, not because the dataset
    // refused the write. The state test avoids a second Edit when the form already opened in edit.
    if (nota.State() == data::dsBrowse) nota.Edit();
    d.AplicaTransporteCategoria();
    // Category and model as shown: the stored values stay.
    EXPECT_EQ(nota.FieldByName("TIPO_FRETE").AsString(), "C");
    EXPECT_EQ(nota.FieldByName("CODIGO_MODALIDADE_TRANSPORTE").AsString(), "80");
    // A closed invoice keeps the tab locked; the freight panel is off as the category fixes it.
    EXPECT_FALSE(d.b_transportadora->Enabled);
    EXPECT_FALSE(d.Pn_ModalidadeFrete->Enabled);
    // The colour goes with the lock: clMenu while the carrier cannot be changed, clWindow in the
    // open invoice of the previous test.
    EXPECT_EQ(d.DBEdit13->Color, clMenu);
    nota.Cancel();
    d.B_Sair->Click();
  });
}

// One edit session goes through the carrier edit's four outcomes in turn: found, unknown, inactive
// and zero. Each step overwrites the number left by the one before, so their order matters only
// for the messages queued.
TEST_F(NotaEntradaTransporteTest, TransportadoraPreencheAPlacaERecusaDesconhecidaOuInativa) {
  Nota({.sequencial = 1, .categoria = 4});
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& d) {
    data::DataSet& nota = *d.MainTable;
    if (nota.State() == data::dsBrowse) nota.Edit();
    nota.FieldByName("SEQUENCIAL_TRANSPORTADORA").SetAsInteger(5);
    // Carrier 5 brings its name, plate and state from its own row, so all three checks below trace
    // back to one seeded record.
    d.DBEdit13Exit(d.DBEdit13);
    EXPECT_EQ(nota.FieldByName("RAZAO_SOCIAL").AsString(), "TRANSPORTES RÁPIDO");
    EXPECT_EQ(nota.FieldByName("PLACA_VEICULO").AsString(), "ABC1D23");
    EXPECT_EQ(nota.FieldByName("UF_PLACA").AsString(), "SP");
    nota.FieldByName("SEQUENCIAL_TRANSPORTADORA").SetAsInteger(99);
    // The expected message and its answer are queued before the call that shows it, since the
    // handler asks while it runs.
    driver_.ExpectMessage("Tranportadora não encontrada ou não cadastrada!", mrOk);
    // EAbort is the silent exception: the user has already seen the message, and the exception
    // only stops the exit from going on.
    EXPECT_THROW(d.DBEdit13Exit(d.DBEdit13), EAbort);
    // Carrier 6 exists, but its entity 201 has ativa = 0. The seeded carrier row sets no such
    // flag, so the refusal has to look through to the entity.
    nota.FieldByName("SEQUENCIAL_TRANSPORTADORA").SetAsInteger(6);
    driver_.ExpectMessage("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de "
                          "Entidades! ",
                          mrOk);
    EXPECT_THROW(d.DBEdit13Exit(d.DBEdit13), EAbort);
    // Zero means no carrier. It is not looked up as an unknown number: no message is queued, and
    // the name is emptied.
    nota.FieldByName("SEQUENCIAL_TRANSPORTADORA").SetAsInteger(0);
    d.DBEdit13Exit(d.DBEdit13);
    EXPECT_TRUE(nota.FieldByName("RAZAO_SOCIAL").IsNull());
    // Route cities: a city not found leaves its name empty without a message.
    nota.FieldByName("ORIGEM_FRETE").SetAsInteger(3550308);
    d.DBEdit19Exit(d.DBEdit19);
    EXPECT_EQ(nota.FieldByName("CID_ORIG_DESC").AsString(), "São Paulo");
    // City 1 is not among the seeded rows. Unlike an unknown carrier, it raises no EAbort, so the
    // exit completes with the name null.
    nota.FieldByName("DESTINO_FRETE").SetAsInteger(1);
    d.DBEdit22Exit(d.DBEdit22);
    EXPECT_TRUE(nota.FieldByName("CID_DEST_DESC").IsNull());
    nota.Cancel();
    d.B_Sair->Click();
  });
}

// Covers the difference between an empty modality and one that uses no plate: both end with no
// plate in use, but only the second hides the plate edit.
TEST_F(NotaEntradaTransporteTest, ModalidadeVaziaZeraAPlacaSemEsconderEDesconhecidaERecusada) {
  Nota({.sequencial = 1, .categoria = 4});
  // Modality 7 is stored before the form opens so that the plate edit starts visible. The ASSERT
  // below guards this; with a hidden edit the later check that emptying does not hide it would
  // fail for another reason.
  Execute("UPDATE korva_mat.nota_entrada SET id_modalidade_transporte = 7");
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& d) {
    data::DataSet& nota = *d.MainTable;
    if (nota.State() == data::dsBrowse) nota.Edit();
    ASSERT_TRUE(d.DBEdit14->Visible);
    nota.FieldByName("CODIGO_MODALIDADE_TRANSPORTE").Clear();
    d.DBEdit17Exit(d.DBEdit17);
    EXPECT_EQ(nota.FieldByName("UTILIZA_PLACA").AsInteger(), 0);
    EXPECT_TRUE(nota.FieldByName("ID_MODALIDADE_TRANSPORTE").IsNull());
    // UTILIZA_PLACA is 0 by now, yet the edit stays on screen. Visibility therefore must not be
    // derived from that flag alone.
    EXPECT_TRUE(d.DBEdit14->Visible);
    nota.FieldByName("CODIGO_MODALIDADE_TRANSPORTE").SetAsInteger(80);
    d.DBEdit17Exit(d.DBEdit17);
    EXPECT_EQ(nota.FieldByName("DESCRICAO_MODALIDADE_TRANSP").AsString(), "Aéreo");
    // Code 80 is found with utiliza_placa = 0, and here the edit does go away.
    EXPECT_FALSE(d.DBEdit14->Visible);
    nota.FieldByName("CODIGO_MODALIDADE_TRANSPORTE").SetAsInteger(99);
    driver_.ExpectMessage("Modalidade de Transporte não encontrada!", mrOk);
    EXPECT_THROW(d.DBEdit17Exit(d.DBEdit17), EAbort);
    nota.Cancel();
    d.B_Sair->Click();
  });
}

TEST_F(NotaEntradaTransporteTest, ComboDeFreteSegueALayoutDaNFe) {
  Nota({.sequencial = 1, .categoria = 4});
  Altera(1, [](TF_Nota_Entrada_Detalhe_Novo& d) {
    // First count, with the parameters the form loaded: six freight types are offered.
    d.ReabreModalidadeFrete();
    EXPECT_EQ(d.Q_ModalidadeFrete.RecordCount(), 6);
    // The parameter query is swapped for a one-column row that gives layout 4.00. It must be
    // closed to take new SQL, and its other columns are gone afterwards, so the form is only
    // closed after this test's checks.
    d.Q_Parametros.Close();
    d.Q_Parametros.SQL.SetText("SELECT '4.00' VERSAO_XML_NFE FROM DUAL");
    d.Q_Parametros.Open();
    // The combo does not follow the parameters by itself; it reads the layout again when it is
    // reopened. The seven rows now match the seven freight modes seeded above.
    d.ReabreModalidadeFrete();
    EXPECT_EQ(d.Q_ModalidadeFrete.RecordCount(), 7);
    // Each row pairs the numeric code of the layout with a letter. Code 1 gives "F", the letter
    // the categories keep in tipo_frete, and its text is built as code, dash, description.
    ASSERT_TRUE(d.Q_ModalidadeFrete.Locate("CODIGO_MODALIDADE_FRETE", Variant(1)));
    EXPECT_EQ(d.Q_ModalidadeFrete.FieldByName("CODIGO").AsString(), "F");
    EXPECT_EQ(d.Q_ModalidadeFrete.FieldByName("DESCRICAO").AsString(), "1 - Destinatário");
    d.B_Sair->Click();
  });
}

// Walks the four conditions in turn: same party, changed party answered No, changed party answered
// Yes, with carrier 5 stored beforehand so that there is something to lose.
TEST_F(NotaEntradaTransporteTest, TransportadoraDoCTeSegueOFornecedor) {
  Nota({.sequencial = 1, .categoria = 4});
  Execute("UPDATE korva_mat.nota_entrada SET sequencial_transportadora = 5");
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& d) {
    data::DataSet& nota = *d.MainTable;
    if (nota.State() == data::dsBrowse) nota.Edit();
    // Unchanged party: nothing happens.
    d.AtualizaTransportadoraPessoa();
    EXPECT_EQ(nota.FieldByName("SEQUENCIAL_TRANSPORTADORA").AsInteger(), 5);
    // Another party on a CT-e in edit state asks before replacing the carrier; No keeps it.
    d.v_codigo_fornecedor_old = 0;
    // Setting the remembered supplier to 0 makes the current one look changed, without editing the
    // supplier itself.
    driver_.ExpectMessage("Deseja alterar a Transportadora da aba de Transporte ?", mrNo);
    d.AtualizaTransportadoraPessoa();
    EXPECT_EQ(nota.FieldByName("SEQUENCIAL_TRANSPORTADORA").AsInteger(), 5);
    // The remembered supplier is not set again here: after a No the party still counts as changed,
    // and the next call asks once more.
    driver_.ExpectMessage("Deseja alterar a Transportadora da aba de Transporte ?", mrYes);
    d.AtualizaTransportadoraPessoa();
    // Carrier 8 is found through entity 100, the supplier's own entity, not through an equal
    // number.
    EXPECT_EQ(nota.FieldByName("SEQUENCIAL_TRANSPORTADORA").AsInteger(), 8);
    EXPECT_EQ(nota.FieldByName("RAZAO_SOCIAL").AsString(), "FORNECEDOR O'BRIEN");
    nota.Cancel();
    d.B_Sair->Click();
  });
}

// Category 5 has model 67. The party is made to look changed just as in the previous test, but no
// message is queued and the carrier stays null, so the rule is bound to model 57 and not to
// transport documents at large.
TEST_F(NotaEntradaTransporteTest, ModeloQueNaoECTeNaoTomaATransportadoraDoFornecedor) {
  Nota({.sequencial = 1, .categoria = 5});
  Altera(1, [](TF_Nota_Entrada_Detalhe_Novo& d) {
    data::DataSet& nota = *d.MainTable;
    if (nota.State() == data::dsBrowse) nota.Edit();
    d.v_codigo_fornecedor_old = 0;
    d.AtualizaTransportadoraPessoa();
    EXPECT_TRUE(nota.FieldByName("SEQUENCIAL_TRANSPORTADORA").IsNull());
    nota.Cancel();
    d.B_Sair->Click();
  });
}

TEST_F(NotaEntradaTransporteTest, PropriedadeRuralSoParaQuemTemPropriedade) {
  Nota({.sequencial = 1});
  Altera(1, [this](TF_Nota_Entrada_Detalhe_Novo& d) {
    data::DataSet& nota = *d.MainTable;
    if (nota.State() == data::dsBrowse) nota.Edit();
    // No property is seeded for entity 100 yet, so the panel is hidden and its button disabled.
    d.VerificaPropriedadeRural();
    EXPECT_FALSE(d.panel_propriedade->Visible);
    EXPECT_FALSE(d.b_propriedade->Enabled);
    // The property is added while the form is open. The second call shows the panel, which proves
    // the check queries the table each time and keeps no earlier answer.
    Execute("INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, nome, id_entidade, cep) "
            "VALUES (4, 'Sítio Boa Vista', 100, '01001-000')");
    // Links the property's postal code to city 3550308, whose state is "SP". UF_CLIENTE_FORNECEDOR
    // is reached along this chain, from property to postal code to city; without this row it would
    // have no city to read.
    Execute("INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('01001-000', 3550308)");
    d.VerificaPropriedadeRural();
    EXPECT_TRUE(d.panel_propriedade->Visible);
    EXPECT_TRUE(d.b_propriedade->Enabled);
    EXPECT_FALSE(d.DBEdit32->ReadOnly);
    nota.FieldByName("ID_PROPRIEDADE_RURAL").SetAsInteger(4);
    d.DBEdit32Exit(d.DBEdit32);
    EXPECT_EQ(nota.FieldByName("DESC_PROPRIEDADE_RURAL").AsString(), "Sítio Boa Vista");
    EXPECT_EQ(nota.FieldByName("UF_CLIENTE_FORNECEDOR").AsString(), "SP");
    // With the supplier's last property gone, the check also clears the id and name already
    // chosen, so the invoice does not keep pointing at a property that no longer exists.
    Execute("DELETE FROM korva_pec.propriedade_rural");
    d.VerificaPropriedadeRural();
    EXPECT_TRUE(nota.FieldByName("ID_PROPRIEDADE_RURAL").IsNull());
    EXPECT_TRUE(nota.FieldByName("DESC_PROPRIEDADE_RURAL").IsNull());
    nota.Cancel();
    d.B_Sair->Click();
  });
}

}  // namespace
}  // namespace korva::test
