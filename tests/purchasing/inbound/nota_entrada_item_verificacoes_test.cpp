// The checks of an inbound item before it is posted, through the item form: each refusal shows its
// message, keeps the row in the item form and writes nothing; the derived fields reach the
// database; the unattended Multi CT-e import gets the import's error instead of a message.
#include "nota_entrada_fixture.h"

#include <functional>
#include <string>
#include <vector>

#include "frame/korva_queries.h"
#include "platform/base/datetime.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_item_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/validacoes_imposto_entrada.h"

namespace korva::test {
namespace {

using purchasing::TF_Nota_Entrada_Detalhe_Item_Novo;
using purchasing::TF_Nota_Entrada_Detalhe_Novo;

using Ajuste = std::function<void(data::Query&)>;
using AjusteDetalhe = std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>;

// Base for the tests below. The constructor seeds the registers and invoice 1, Valido or
// ItemGravado supplies an item that passes, and Grava drives the real forms with one deviation
// applied. A test that spoils a single thing in a valid item can tie the resulting message to that
// thing. New rules in the item form may need a matching value in both Valido and ItemGravado, or
// unrelated tests start to be refused.
class ItemVerificacoesBase : public NotaEntradaFixture {
 protected:
  // Runs before the body of a test, so tests adjust these rows with further SQL before a form is
  // opened. Values that look redundant serve a refusal: credit base 2 is registered but tied to no
  // CFOP, IPI 53 is registered for the other operation, and IPI 04 is left out altogether.
  ItemVerificacoesBase() {
    // The tax type column decides whether a rate is demanded: IPI 00 and PIS/COFINS 50 have type 1
    // and are refused without a rate, while 03 and 70 have type 2 and pass with none. CFOPs 1102
    // and 1403 carry different DIEF pairs (11/12 and 21/22), so a stored operation tells which
    // CFOP and which half of the pair it came from.
    for (const char* sql : {
             "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza, "
             "operacao_st_dief, operacao_st_dief_sem) VALUES (1102, 'Compra', 'E', 'FE', 11, 12)",
             "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza, "
             "operacao_st_dief, operacao_st_dief_sem) VALUES (1403, 'Compra com ST', 'E', 'FE', 21, 22)",
             "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao) VALUES (5102, 'Venda', 'S')",
             "INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, "
             "substituicao_tributaria, codigo_tipo_reducao) VALUES (0, 'Tributada', 1, 0, 0)",
             "INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, "
             "substituicao_tributaria, codigo_tipo_reducao) VALUES (10, 'Com ST', 1, 1, 0)",
             "INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, "
             "substituicao_tributaria, codigo_tipo_reducao) VALUES (60, 'ST retida', 2, 0, 0)",
             "INSERT INTO korva_fis.base_credito_pis_cofins (codigo_credito, descricao) VALUES (1, 'Aquisição')",
             "INSERT INTO korva_fis.base_credito_pis_cofins (codigo_credito, descricao) VALUES (2, 'Energia')",
             "INSERT INTO korva_fis.tipo_credito_pis_cofins (codigo_credito, descricao) VALUES (1, 'Alíquota básica')",
             "INSERT INTO korva_fis.base_credito_cfop (codigo_natureza_operacao, codigo_base_credito) VALUES (1102, 1)",
             "INSERT INTO korva_fis.tipo_credito_cfop (codigo_natureza_operacao, codigo_tipo_credito) VALUES (1102, 1)",
             "INSERT INTO korva_fis.base_credito_cfop (codigo_natureza_operacao, codigo_base_credito) VALUES (1403, 1)",
             "INSERT INTO korva_fis.tipo_credito_cfop (codigo_natureza_operacao, codigo_tipo_credito) VALUES (1403, 1)",
             "INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, codigo_tipo_tributacao, "
             "tributado_aliquota_zero, operacao) VALUES ('03', 2, 0, 'E')",
             "INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, codigo_tipo_tributacao, "
             "tributado_aliquota_zero, operacao) VALUES ('00', 1, 0, 'E')",
             "INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, codigo_tipo_tributacao, "
             "tributado_aliquota_zero, operacao) VALUES ('53', 2, 0, 'S')",
             "INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, operacao, "
             "codigo_situacao_pis_cofins, codigo_tipo_tributacao, tributado_aliquota_zero) VALUES ('70', 'E', 70, 2, 0)",
             "INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, operacao, "
             "codigo_situacao_pis_cofins, codigo_tipo_tributacao, tributado_aliquota_zero) VALUES ('50', 'E', 50, 1, 0)",
             "INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES (7, 'Sal grosso', 'KG')",
             "INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator) "
             "VALUES (7, 'TN', 1000)",
         })
      Execute(sql);
    // Key 1 is fixed because Grava locates the invoice by it and ItemGravado writes it into the
    // item.
    Nota({.sequencial = 1});
    // With this country the credit base, credit type and IPI codes are checked. The foreign
    // invoice test replaces it by 1058 and expects the same wrong codes to pass.
    Execute("UPDATE korva_mat.nota_entrada SET codigo_pais = 55");
  }

  // A domestic item of 50,00 that passes every check.
  static void Valido(data::Query& l) {
    // The figures agree with one another: 1 unit at 50 gives goods and total of 50, and 12% of 50
    // gives the ICMS of 6. Change them together. The PIS situation is not set here, yet the tests
    // expect 70 in the row, so it has to come from outside this method.
    l.FieldByName("CODIGO_MATERIAL").SetAsFloat(7);
    l.FieldByName("CODIGO_ALMOXARIFADO").SetAsFloat(1);
    l.FieldByName("CODIGO_NATUREZA_OPERACAO").SetAsFloat(1102);
    l.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetAsFloat(0);
    l.FieldByName("CODIGO_TIPO_TRIBUTACAO").SetAsFloat(1);  // as the CST field's exit leaves it
    l.FieldByName("ICMS").SetAsFloat(12);
    l.FieldByName("VALOR_ICMS_NFE").SetAsFloat(6);
    l.FieldByName("QUANTIDADE_CONVERSAO").SetAsFloat(1);
    l.FieldByName("QUANTIDADE_UND").SetAsFloat(1);
    // Base 1 and type 1 are the pair the constructor permits for both 1102 and 1403, so a test can
    // switch between these CFOPs without running into the credit checks.
    l.FieldByName("CODIGO_BASE_CREDITO").SetAsFloat(1);
    l.FieldByName("CODIGO_TIPO_CREDITO").SetAsFloat(1);
    l.FieldByName("SITUACAO_TRIBUTARIA_IPI").SetAsString("03");
    l.FieldByName("VALOR_UNITARIO_ITEM").SetAsFloat(50);
    l.FieldByName("VALOR_MERCADORIA").SetAsFloat(50);
    l.FieldByName("VALOR_TOTAL").SetAsFloat(50);
  }

  // The same item already written (key 5), for the checks of an edited item.
  void ItemGravado(const std::string& colunas = "", const std::string& valores = "") {
    // The extra columns and values are pasted into the statement as text. Both strings must start
    // with a comma and list the same number of entries in the same order, as in ",
    // operacao_st_dief" with ", 11". Left empty, they give the plain item. Unlike Valido, this row
    // states the PIS situation itself. Call it before the form is opened, so that the form reads
    // the row.
    Execute("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
            "codigo_almoxarifado, codigo_natureza_operacao, codigo_situacao_tributaria, icms, valor_icms_nfe, "
            "quantidade_conversao, quantidade_und, codigo_base_credito, codigo_tipo_credito, situacao_tributaria_ipi, "
            "situacao_tributaria_pis, valor_unitario_item, valor_mercadoria, valor_total" +
            colunas + ") VALUES (5, 1, 7, 1, 1102, 0, 12, 6, 1, 1, 1, 1, '03', '70', 50, 50, 50" + valores + ")");
  }

  // Opens the invoice, adds (or, with `modifica`, changes the first) item through the item form
  // with `ajusta` applied to a valid row, and saves it once. Returns the items written.
  // `aoSair` changes the refused row before the form is left.
  int Grava(const Ajuste& ajusta, bool modifica = false, const AjusteDetalhe& antes = nullptr,
            const Ajuste& aoSair = nullptr) {
    // An open form is reused. A test that changes data with SQL between two saves therefore resets
    // form_ first, and this line opens a new form that reads the tables again.
    if (!form_) Mostra();
    EXPECT_TRUE(form_->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(1)));
    // A modal form blocks the click that opens it, so what happens inside must be registered
    // beforehand. The handlers nest like the forms: the invoice form's handler is set before
    // B_Altera is clicked, and the item form's handler inside it before the add or change button
    // is clicked.
    driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
      // Runs while only the invoice form is open, for settings the item form must find on arrival,
      // such as solicita_boletim_ocorrencia.
      if (antes) antes(detalhe);
      driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Item_Novo>([&](TF_Nota_Entrada_Detalhe_Item_Novo& item) {
        data::Query& linha = *item.MainTable;
        // An edited row keeps what the database holds. Filling it with Valido would hide the
        // stored values the test is about and mark the row as changed.
        if (!modifica) {
          Valido(linha);
          // The clerk leaves the product code (its exit fills what the material brings), then types.
          item.SetActiveControl(item.Edit1);
        }
        // Comes after Valido and after the product code's exit, so the values of the test win over
        // both.
        ajusta(linha);
        item.B_Grava->Click();
        // Read straight after the click, because leaving the form below ends the insert or edit
        // and would hide whether the save was refused.
        estado_ = linha.State();
        // The page is taken at the same moment, while the refusal still has its tab in front. No
        // active page gives an empty string.
        paginaImportacao_ = item.pgcImportacao->ActivePage() != nullptr ? item.pgcImportacao->ActivePage()->Caption : "";
        // Browse means the row was posted. Insert or edit means the save was refused and the form
        // still holds the row, so it must be left by hand for the modal call to return.
        if (linha.State() != data::dsBrowse) {
          if (aoSair) aoSair(linha);
          // Leaving asks only when the row holds a change.
          if (linha.UpdatesPending() || RegistroAlterado(&linha))
            driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
          // The question is answered with No, so the refused row is discarded and does not reach
          // the count returned at the end. The expectation depends on the row's state after
          // aoSair, which may itself have introduced the change.
          item.B_Sair->Click();
        }
      });
      if (modifica)
        detalhe.b_ModificaItem->Click();
      else
        detalhe.b_AdicionaItem->Click();
      // Reached once the item form has closed, since the click above returns only then. It closes
      // the invoice form and lets the click on B_Altera return.
      detalhe.B_Sair->Click();
    });
    // Everything registered above runs inside this click.
    form_->B_Altera->Click();
    // Counts all items of the invoice, not just the one handled here: a second successful insert
    // returns 2. For an edited item the count is the same whether the save was accepted or
    // refused, so those tests look at estado_ instead.
    return Scalar("SELECT COUNT(*) FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = 1").AsInteger();
  }

  // The row's state right after the save click in the last Grava: dsInsert for a refused new item,
  // dsEdit for a refused edited one, dsBrowse for a saved one. It stays dsInactive until a Grava
  // reaches the item form.
  data::DataSetState estado_ = data::dsInactive;
  // Caption of the import tab in front after the last save click, to tell whether a refusal led
  // the user to the page with the missing field.
  std::string paginaImportacao_;
};

// One refusal as data. The cases are written as positional aggregates, so the order of the fields
// matters; antes stands last with a default so that cases without it can stop at the message.
struct Recusa {
  const char* caso;
  std::vector<std::string> prepara;  // SQL run before the invoice is opened
  Ajuste ajusta;
  // The full text, compared with its line breaks and trailing spaces, some of which are a lone
  // carriage return.
  const char* mensagem;
  AjusteDetalhe antes = nullptr;
};

// GoogleTest finds this overload by argument lookup and prints the case name in its reports;
// without it a struct like this is shown as raw bytes.
void PrintTo(const Recusa& recusa, std::ostream* os) { *os << recusa.caso; }

class ItemRecusadoTest : public ItemVerificacoesBase, public testing::WithParamInterface<Recusa> {};

// The expected message is registered before Grava because it appears during the save click. A
// refusal is then confirmed from three sides: no item in the table, the row still in insert, and
// nothing reported through the error list, which would mean a failure other than the check.
TEST_P(ItemRecusadoTest, MostraAMensagemMantemOItemNoFormularioENaoGrava) {
  const Recusa& caso = GetParam();
  for (const std::string& sql : caso.prepara) Execute(sql);
  driver_.ExpectMessage(caso.mensagem, mrOk);
  EXPECT_EQ(Grava(caso.ajusta, false, caso.antes), 0);
  EXPECT_EQ(estado_, data::dsInsert);
  EXPECT_TRUE(erros_.messages.empty());
}

// For cases where the item stays valid and the refusal comes from the setup SQL or from the
// invoice form.
const Ajuste nada = [](data::Query&) {};

INSTANTIATE_TEST_SUITE_P(
    Verificacoes, ItemRecusadoTest,
    testing::Values(
        Recusa{"quantidade de estoque zero",
               {},
               [](data::Query& l) { l.FieldByName("QUANTIDADE_UND").SetAsFloat(0); },
               "Quantidade de estoque deve ser maior que ZERO!\rVerifique a quantidade de compra ou o fator de "
               "conversão(Cadastro do Material) da unidade de medida informada!"},
        Recusa{"base de crédito não permitida para o CFOP",
               {},
               [](data::Query& l) { l.FieldByName("CODIGO_BASE_CREDITO").SetAsFloat(2); },
               "Base de Crédito não permitido para o CFOP 1102! "},
        Recusa{"tipo de crédito não informado",
               {},
               [](data::Query& l) { l.FieldByName("CODIGO_TIPO_CREDITO").Clear(); },
               "Tipo de Crédito não permitido para o CFOP 1102! "},
        Recusa{"CST de IPI não cadastrado",
               {},
               [](data::Query& l) { l.FieldByName("SITUACAO_TRIBUTARIA_IPI").SetAsString("04"); },
               "Código Situação Tributária de IPI não cadastrado. Por Favor verifique!"},
        Recusa{"CST de IPI de saída",
               {},
               [](data::Query& l) { l.FieldByName("SITUACAO_TRIBUTARIA_IPI").SetAsString("53"); },
               "Código Situação Tributária de IPI informado não é de operações de entrada. Por Favor verifique!"},
        Recusa{"IPI tributado sem alíquota",
               {},
               [](data::Query& l) { l.FieldByName("SITUACAO_TRIBUTARIA_IPI").SetAsString("00"); },
               "A alíquota de IPI deve ser maior que zero. Por favor verifique!"},
        Recusa{"PIS/COFINS tributado sem alíquota",
               {},
               [](data::Query& l) { l.FieldByName("SITUACAO_TRIBUTARIA_PIS").SetAsString("50"); },
               "A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!"},
        Recusa{"PIS/COFINS não permitido para pessoa física",
               {"UPDATE korva_ven.entidade SET tipo_entidade = 'F'"},
               nada,
               "Situação Tributária 70 de Pis/Cofins não permitida para pessoa física!\r\nVerifique o parâmetro "
               "\"Permite Lançamento para Pessoa Fisica\" no cadastro de Situação Tributária de Pis/Cofins."},
        Recusa{"observação dos livros sem os valores do fornecedor",
               {},
               [](data::Query& l) {
                 // Marking the option makes the supplier's figures mandatory. The CST is filled
                 // in, so that only the four figures are missing.
                 l.FieldByName("IMPRIME_OBS_LIVROS").SetAsFloat(1);
                 l.FieldByName("IMPRIME_OBS_CST_ICMS_NOTA").SetAsString("000");
                 // The show locks the remark's fields at 0; the supplier's figures are left empty.
                 for (const char* campo : {"IMPRIME_OBS_ALIQUOTA_ICMS", "IMPRIME_OBS_ALIQUOTA_REDUCAO",
                                           "IMPRIME_OBS_BASE_CALCULO_ICMS", "IMPRIME_OBS_VALOR_ICMS"})
                   l.FieldByName(campo).Clear();
               },
               "Após marcar a opção \"Imprime na OBS. dos Livros\" é obrigatório preencher os campos referente ao "
               "ICMS da nota do fornecedor!"},
        Recusa{"caixas ou peças zeradas",
               {"UPDATE korva_mat.categoria_nota_entrada SET utiliza_quantidade_caixa = 1"},
               nada,
               "A quantidade de \"Quantidade Caixas / Peças\" deve ser maior que zero!"},
        Recusa{"material fora do boletim de ocorrência",
               {},
               nada,
               "O Material deverá pertencer ao Boletim de Ocorrência selecionado! ",
               [](TF_Nota_Entrada_Detalhe_Novo& d) { d.solicita_boletim_ocorrencia = 1; }},
        Recusa{"importação por conta e ordem sem intermediador",
               {},
               [](data::Query& l) { l.FieldByName("IMPORT_TIPO_INTERMEDIADOR").SetAsFloat(2); },
               "Campo Intermediador não informado.(Aba Importação / Intermediador) \rPor favor, verifique!"},
        Recusa{"ST com crédito sem base",
               {},
               [](data::Query& l) {
                 // CFOP 1403 permits the same credit base and type as 1102, so the item gets past
                 // the credit checks. CST 10 is registered with substitution, and no ST base is
                 // given.
                 l.FieldByName("CODIGO_NATUREZA_OPERACAO").SetAsFloat(1403);
                 l.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetAsFloat(10);
               },
               "Informe Base Calculo ICMS ST "},
        Recusa{"ST sem crédito com valor e sem formato",
               {},
               [](data::Query& l) {
                 // CST 60 is registered as type 2 without substitution. An ST value of 5 then
                 // calls for the format, which is left unset.
                 l.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetAsFloat(60);
                 l.FieldByName("VALOR_ICMS_ST").SetAsFloat(5);
               },
               "Quando ICMS ST Sem Aproveitamento de Crédito e for informado o valor de ICMS ST, é Obrigatório "
               "Informar o Formato!"},
        Recusa{"ST apurada na entrada sem base retida",
               {},
               [](data::Query& l) {
                 // Format 2 asks for base, rate and value of the retained ST. The value of 5 is
                 // given, so the base and rate are what is missing.
                 l.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetAsFloat(60);
                 l.FieldByName("FORMATO_ICMS_ST_RETIDO").SetAsFloat(2);
                 l.FieldByName("VALOR_ICMS_ST").SetAsFloat(5);
                 l.FieldByName("VALOR_ICMS_ST_RETIDO").SetAsFloat(5);
               },
               "Quando ICMS ST Sem Aproveitamento de Crédito e Formato ICMS/ST Apurado no Momento da Entrada no "
               "Estabecimento, é Obrigatório Informar Base de Calculo, Aliquota e Valor!"},
        Recusa{"ST retida com formato e sem valor",
               {},
               [](data::Query& l) {
                 // The reverse of the case with a value and no format: here the format is given
                 // and the value is not.
                 l.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetAsFloat(60);
                 l.FieldByName("FORMATO_ICMS_ST_RETIDO").SetAsFloat(1);
               },
               "Quando ICMS ST Sem Aproveitamento de Crédito e for informado o Formato, é Obrigatório Informar o "
               "valor de ICMS ST!"},
        Recusa{"importação sem número da DI",
               {"UPDATE korva_mat.categoria_nota_entrada SET importacao = 1"},
               nada,
               "Para nota de importação é necessário informar o Número DI!"}));

// Zero and empty are different answers here. An IOF of 0 states that no tax was due and is
// accepted, while an empty one is refused. The customs expenses are 0 in both saves, so the
// accepted save also covers them.
TEST_F(ItemVerificacoesBase, ImportacaoAceitaDespesasEIofZeradosERecusaIofVazioNaAbaValores) {
  Execute("UPDATE korva_mat.categoria_nota_entrada SET importacao = 1");
  // The exporter that the declaration below refers to by key 300.
  Execute("INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa) VALUES (300, 'Exporter Inc', 1)");
  // Fills the import fields except the IOF. Both saves share it, so the IOF is the only difference
  // between the refused item and the accepted one.
  const auto declaracao = [](data::Query& l) {
    l.FieldByName("TIPO_DI").SetAsFloat(0);
    l.FieldByName("NUMERO_DI").SetAsString("26/0001234-5");
    l.FieldByName("DATA_REGISTRO_DI").SetAsDateTime(EncodeDate(2026, 3, 10));
    l.FieldByName("ID_ENTIDADE_EXPORTADOR").SetAsFloat(300);
    l.FieldByName("UF_DESEMBARACO").SetAsString("SP");
    l.FieldByName("LOCAL_DESEMBARACO").SetAsString("Santos");
    l.FieldByName("DATA_DESEMBARACO").SetAsDateTime(EncodeDate(2026, 3, 12));
    l.FieldByName("BASE_CALCULO_IMPORTACAO").SetAsFloat(50);
    l.FieldByName("DESPESAS_ADUANEIRAS").SetAsFloat(0);
  };
  driver_.ExpectMessage("Para nota de importação é necessário informar o imposto sobre operações financeiras (IOF)!",
                        mrOk);
  EXPECT_EQ(Grava([&](data::Query& l) {
              declaracao(l);
              l.FieldByName("IOF").Clear();
            }),
            0);
  // The refusal has to bring the tab with the IOF to the front, since the field may be on a page
  // the user is not looking at.
  EXPECT_EQ(paginaImportacao_, "Valores");
  form_.reset();
  EXPECT_EQ(Grava([&](data::Query& l) {
              declaracao(l);
              l.FieldByName("IOF").SetAsFloat(0);
            }),
            1);
  EXPECT_TRUE(erros_.messages.empty());
}

// Each flag lifts one check that the refusal cases above show in force: the complement accepts a
// stock quantity of 0, and the ST reimbursement accepts CFOP 1403 with CST 10 and no ST base. One
// save covers both, so a failure here can come from either.
TEST_F(ItemVerificacoesBase, NotaDeComplementoGravaSemQuantidadeEReembolsoDeStPulaAsVerificacoesDeSt) {
  Execute("UPDATE korva_mat.categoria_nota_entrada SET nota_complemento = 1, ressarcimento_st = 1");
  EXPECT_EQ(Grava([](data::Query& l) {
              l.FieldByName("QUANTIDADE_UND").SetAsFloat(0);
              l.FieldByName("CODIGO_NATUREZA_OPERACAO").SetAsFloat(1403);
              l.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetAsFloat(10);
            }),
            1);
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(ItemVerificacoesBase, CamposDerivadosChegamAoBanco) {
  // The item is typed with codes and stored with keys. Keys and codes differ on purpose (brand 3
  // is key 31, model 4 is key 41, asset '700' is key 70), so a code stored in place of a key would
  // show.
  Execute("INSERT INTO korva_fis.marca_bem (id_marca_bem, codigo_marca_bem, descricao) VALUES (31, 3, 'Marca')");
  Execute("INSERT INTO korva_fis.modelo_bem (id_modelo_bem, id_marca_bem, codigo_modelo_bem, descricao) "
          "VALUES (41, 31, 4, 'Modelo')");
  // A second model with code 4 under another brand. A search by model code alone could return key
  // 42; the expected 41 requires the brand to take part.
  Execute("INSERT INTO korva_fis.modelo_bem (id_modelo_bem, id_marca_bem, codigo_modelo_bem, descricao) "
          "VALUES (42, 99, 4, 'Modelo de outra marca')");
  Execute("INSERT INTO korva_fis.bem (id_bem, codigo_bem, descricao) VALUES (70, '700', 'Caminhão')");
  EXPECT_EQ(Grava([](data::Query& l) {
              // The conversion registered for TN is 1000, so 2 units are stored as a quantity of
              // 2000.
              l.FieldByName("UNIDADE_ENTRADA").SetAsString("TN");
              l.FieldByName("QUANTIDADE_UND").SetAsFloat(2);
              l.FieldByName("CODIGO_MARCA_BEM").SetAsFloat(3);
              l.FieldByName("CODIGO_MODELO_BEM").SetAsFloat(4);
              l.FieldByName("CODIGO_AGREGADO").SetAsString("700");
              // Given a value so that its absence from the database proves it was cleared. The 9
              // in the CIAP original value does the same, ending as 0 because GERAR_CIAP_BEM is 0.
              l.FieldByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(88);
              l.FieldByName("GERAR_CIAP_BEM").SetAsFloat(0);
              l.FieldByName("VALOR_ORIGINAL_CIAP_BEM").SetAsFloat(9);
            }),
            1);
  EXPECT_TRUE(erros_.messages.empty());
  // 2 t in kilos; the model of the item's brand; the remittance note the category does not ask for
  // cleared; one PIS/COFINS situation; no CIAP original value without CIAP. The DIEF operation is
  // written on updates only.
  EXPECT_EQ(Scalar("SELECT quantidade || '/' || id_marca_bem || '/' || id_modelo_bem || '/' || id_agregado || '/' || "
                   "NVL(TO_CHAR(sequencial_nota_saida), '-') || '/' || NVL(TO_CHAR(operacao_st_dief), '-') || '/' || "
                   "situacao_tributaria_cofins || '/' || valor_original_ciap_bem FROM korva_mat.item_entrada")
                .AsString(),
            "2000/31/41/70/-/-/70/0");
}

// Model code 4 exists under brand 31, but brand 8 does not exist. The item must be saved with both
// keys empty and must not borrow the model of a brand it does not name.
TEST_F(ItemVerificacoesBase, ModeloDeMarcaDesconhecidaNaoEncontraModeloEGrava) {
  Execute("INSERT INTO korva_fis.modelo_bem (id_modelo_bem, id_marca_bem, codigo_modelo_bem, descricao) "
          "VALUES (41, 31, 4, 'Modelo')");
  // A brand code that is not registered leaves the item without brand: its model is not found.
  EXPECT_EQ(Grava([](data::Query& l) {
              l.FieldByName("CODIGO_MARCA_BEM").SetAsFloat(8);
              l.FieldByName("CODIGO_MODELO_BEM").SetAsFloat(4);
            }),
            1);
  // The conditional keeps the failure text from indexing an empty list, as the streamed expression
  // is built only on failure but must be valid in itself.
  EXPECT_TRUE(erros_.messages.empty()) << (erros_.messages.empty() ? "" : erros_.messages[0]);
  EXPECT_EQ(Scalar("SELECT NVL(TO_CHAR(id_marca_bem), '-') || '/' || NVL(TO_CHAR(id_modelo_bem), '-') "
                   "FROM korva_mat.item_entrada")
                .AsString(),
            "-/-");
}

TEST_F(ItemVerificacoesBase, ImportacaoSemUsuarioRecebeOErroDaImportacaoENaoConfereOCfop) {
  // A flag of the purchasing namespace, outside the fixture, so building a new fixture does not
  // reset it. It stays on for both saves of this test.
  purchasing::vImportacaoMultiCTe = true;
  EXPECT_EQ(Grava([](data::Query& l) { l.FieldByName("QUANTIDADE_UND").SetAsFloat(0); }), 0);
  // An assertion that ends the test, because the next line reads the first element.
  ASSERT_EQ(erros_.messages.size(), 1u);
  EXPECT_EQ(erros_.messages[0], "Multi CTe importado com inconsistências.");
  form_.reset();
  // CFOP 5102 is registered with operation 'S'. Permitting its credit base and type removes those
  // grounds for refusal, leaving the CFOP itself as the only irregular thing in the item.
  Execute("INSERT INTO korva_fis.base_credito_cfop (codigo_natureza_operacao, codigo_base_credito) VALUES (5102, 1)");
  Execute("INSERT INTO korva_fis.tipo_credito_cfop (codigo_natureza_operacao, codigo_tipo_credito) VALUES (5102, 1)");
  // The result is 1 because the first save wrote nothing. The exit CFOP goes through while the
  // import flag is on.
  EXPECT_EQ(Grava([](data::Query& l) { l.FieldByName("CODIGO_NATUREZA_OPERACAO").SetAsFloat(5102); }), 1);
  // Put back because later tests in the same process would otherwise take the unattended path and
  // wait in vain for their messages.
  purchasing::vImportacaoMultiCTe = false;
}

// One stored item goes through the CIAP checks in turn, with SQL between the saves to move it to
// the next situation. The steps build on one another: parcels, stored original value and parcel
// count carry over, so a step cannot be moved or removed alone.
TEST_F(ItemVerificacoesBase, CiapDeTransferenciaPedeValorOriginalMaiorQueOCreditoComMenosDe48Parcelas) {
  Execute("UPDATE korva_mat.categoria_nota_entrada SET controle_patrimonial = 1, operacao_controle_patrimonial = 'T'");
  // Credit, parcel count and original value are all 47. With 47 parcels each one is exactly 1, and
  // the original value starts equal to the credit, which is the boundary under test.
  ItemGravado(", gerar_ciap_bem, valor_base_ciap_bem, numero_parcela_ciap_bem, valor_original_ciap_bem",
              ", 1, 47, 47, 47");
  // Replaces the parcels of item 5. For 48 parcels, 47 / 48 rounds to 0.9792; the first 47 add up
  // to 46.0224 and the last takes 0.9776, for a total of exactly 47. Equal rounded parcels would
  // add up to 47.0016 instead.
  const auto parcelas = [this](int quantidade) {
    Execute("DELETE FROM korva_mat.item_entrada_bem_ciap");
    // Parcels of 4 decimals; the last takes the remainder, so that they add up to the credit.
    for (int parcela = 1; parcela <= quantidade; ++parcela)
      Execute("INSERT INTO korva_mat.item_entrada_bem_ciap (id_item_entrada_bem_ciap, sequencial_item_entrada, "
              "numero_parcela, valor) VALUES (" + std::to_string(parcela) + ", 5, " + std::to_string(parcela) + ", " +
              (parcela < quantidade ? "ROUND(47 / " + std::to_string(quantidade) + ", 4)"
                                    : "47 - " + std::to_string(quantidade - 1) + " * ROUND(47 / " +
                                          std::to_string(quantidade) + ", 4)") +
              ")");
  };
  // Reads the stored value, to tell a save that reached the database from one that only changed
  // the row in the form.
  const auto original = [this] {
    return Scalar("SELECT valor_original_ciap_bem FROM korva_mat.item_entrada").AsDouble();
  };

  // No parcels yet.
  driver_.ExpectMessage("As parcelas do CIAP não foram geradas. \rPor favor, verifique na aba CIAP dentro da aba "
                        "Patrimônio!",
                        mrOk);
  // Parcels that do not add up keep the item form open too: the CIAP is given up to leave.
  const Ajuste semCiap = [](data::Query& l) { l.FieldByName("GERAR_CIAP_BEM").SetAsFloat(0); };
  // The count returned is ignored: the item exists already, so it would be 1 in any case.
  Grava(nada, true, nullptr, semCiap);
  EXPECT_EQ(estado_, data::dsEdit);

  // 47 parcels: an original value equal to the credit is refused.
  parcelas(47);
  form_.reset();
  driver_.ExpectMessage("O Valor Original do CIAP tem que ser maior que o Valor Base do Ciap, pois a Quantidade de "
                        "Parcelas é menor que 48. Por Favor Verifique!",
                        mrOk);
  Grava(nada, true);
  EXPECT_EQ(estado_, data::dsEdit);
  // The refused save left the stored value as it was.
  EXPECT_EQ(original(), 47);

  form_.reset();
  driver_.ExpectMessage("Por Favor Informe o Valor Original do CIAP!", mrOk);
  // An original value of 0 counts as not informed and gets its own message, not the one about
  // being greater than the credit.
  Grava([](data::Query& l) { l.FieldByName("VALOR_ORIGINAL_CIAP_BEM").SetAsFloat(0); }, true);
  EXPECT_EQ(estado_, data::dsEdit);

  form_.reset();
  // 60 is above the credit of 47, which is enough with fewer than 48 parcels.
  Grava([](data::Query& l) { l.FieldByName("VALOR_ORIGINAL_CIAP_BEM").SetAsFloat(60); }, true);
  EXPECT_EQ(estado_, data::dsBrowse);
  EXPECT_EQ(original(), 60);

  // 48 parcels: the original value may equal the credit.
  parcelas(48);
  // Brings the original value back from the 60 just saved to 47 and raises the count to 48. The
  // item now has the same equality that was refused with 47 parcels.
  Execute("UPDATE korva_mat.item_entrada SET numero_parcela_ciap_bem = 48, valor_original_ciap_bem = 47");
  form_.reset();
  Grava(nada, true);
  EXPECT_EQ(estado_, data::dsBrowse);

  // A cent more in one parcel.
  Execute("UPDATE korva_mat.item_entrada_bem_ciap SET valor = valor + 0.01 WHERE numero_parcela = 1");
  form_.reset();
  // The first parcel goes from 0.9792 to 0.9892, so the sum is 47.01 against a credit of 47.00.
  driver_.ExpectMessage("A Soma das parcelas do CIAP (R$ 47,01) não confere com o valor do Crédito (R$ 47,00). \rPor "
                        "favor, verifique os valores na aba CIAP dentro da aba Patrimônio!",
                        mrOk);
  Grava(nada, true, nullptr, semCiap);
  EXPECT_EQ(estado_, data::dsEdit);
  EXPECT_TRUE(erros_.messages.empty());
}

// The assets are created by the save of a new item, one for each unit, with consecutive codes from
// the initial one. The two saves use the same quantity and differ only in the starting code.
TEST_F(ItemVerificacoesBase, ItemNovoDeAquisicaoGeraSeusBensEComCodigoTomadoUsaOProximoLivre) {
  Execute("UPDATE korva_mat.categoria_nota_entrada SET controle_patrimonial = 1, operacao_controle_patrimonial = 'A'");
  // The inner lambda keeps the starting code by value, since it is run after this call has
  // returned.
  const auto bem = [](double inicial) {
    return [inicial](data::Query& l) {
      // Two units, so two assets are expected from each item.
      l.FieldByName("QUANTIDADE_UND").SetAsFloat(2);
      l.FieldByName("DESCRICAO_BEM").SetAsString("BALANÇA");
      l.FieldByName("CODIGO_BEM_INICIAL").SetAsFloat(inicial);
    };
  };
  EXPECT_EQ(Grava(bem(100)), 1);
  // The join accepts an asset only if the link table and the asset's own column name the same
  // item, so both records of the ownership are checked along with code, description and company.
  EXPECT_EQ(Scalar("SELECT LISTAGG(b.codigo_bem || ':' || b.descricao || ':' || b.codigo_empresa, ' ') "
                   "WITHIN GROUP (ORDER BY b.codigo_bem) FROM korva_fis.bem b, korva_mat.item_entrada_bem u "
                   "WHERE u.id_bem = b.id_bem AND u.sequencial_item_entrada = b.sequencial_item_entrada")
                .AsString(),
            "100:BALANÇA:1 101:BALANÇA:1");
  // A second item asks for code 101, which the first item's assets hold: it takes 102 and 103.
  form_.reset();
  // The total includes the first item, hence 2.
  EXPECT_EQ(Grava(bem(101)), 2);
  // The highest item key stands for the second item, which was inserted last.
  EXPECT_EQ(Scalar("SELECT LISTAGG(codigo_bem, ' ') WITHIN GROUP (ORDER BY codigo_bem) FROM korva_fis.bem "
                   "WHERE sequencial_item_entrada = (SELECT MAX(sequencial_item_entrada) FROM korva_mat.item_entrada)")
                .AsString(),
            "102 103");
  // The item stores the code actually used, not the 101 that was typed. The first item holds 100,
  // so a maximum of 102 can only come from the second.
  EXPECT_EQ(Scalar("SELECT MAX(codigo_bem_inicial) FROM korva_mat.item_entrada").AsInteger(), 102);
  EXPECT_TRUE(erros_.messages.empty());
}

// Calls the validation functions directly on the controls of an open item form, because what
// matters is which controls are locked and what is left in their fields. Nothing is saved. The
// calls share one row and one set of controls, so each starts from what the one before left.
TEST_F(ItemVerificacoesBase, SituacoesTravamEZeramOsCamposQueNaoAdmitem) {
  // Type 2, like CST 60, so the different treatment of the two below does not come from their
  // registered tax type.
  Execute("INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao) "
          "VALUES (90, 'Outras', 2)");
  // Opened by hand instead of through Grava, which would click save and leave before the controls
  // could be inspected.
  Mostra();
  ASSERT_TRUE(form_->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(1)));
  driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Item_Novo>([&](TF_Nota_Entrada_Detalhe_Item_Novo& item) {
      data::Query& l = *item.MainTable;
      Valido(l);
      // CST 090 of an ICMS-transfer category keeps its rate and value open; another untaxed CST
      // of the same category locks and zeroes them.
      EXPECT_TRUE(purchasing::ValidaCSTICMSEntrada("090", false, item.ICMS, 1, item.VALOR_ICMS_NFE, nullptr, "1", 0));
      EXPECT_TRUE(item.ICMS->Enabled);
      EXPECT_EQ(l.FieldByName("ICMS").AsFloat(), 12);
      // The result is true although the fields were emptied: locking them is an adjustment, not a
      // refusal.
      EXPECT_TRUE(purchasing::ValidaCSTICMSEntrada("060", false, item.ICMS, 1, item.VALOR_ICMS_NFE, nullptr, "1", 0));
      EXPECT_FALSE(item.ICMS->Enabled);
      EXPECT_EQ(l.FieldByName("ICMS").AsFloat(), 0);
      EXPECT_EQ(l.FieldByName("VALOR_ICMS_NFE").AsFloat(), 0);
      // A taxed CST without rate only warns.
      driver_.ExpectMessage("A alíquota de ICMS deve ser maior que zero. Por favor verifique!", mrOk);
      // Starts with the rate at 0 and the control locked by the 060 call. The missing rate brings
      // a message but the result is still true, and the control is opened again so that a rate can
      // be typed.
      EXPECT_TRUE(purchasing::ValidaCSTICMSEntrada("0", true, item.ICMS, 0, item.VALOR_ICMS_NFE, nullptr, "1", 0));
      EXPECT_TRUE(item.ICMS->Enabled);
      // PIS/COFINS without tax: the four fields locked and zeroed, even with messages on.
      l.FieldByName("ALIQUOTA_PERCENTUAL_PIS").SetAsFloat(1.65);
      l.FieldByName("VALOR_COFINS_NFE").SetAsFloat(3);
      EXPECT_TRUE(purchasing::ValidaCSTPisCofinsEntrada("70", true, item.ALIQUOTA_PERCENTUAL_PIS, item.VALOR_PIS_NFE,
                                                        item.ALIQUOTA_PERCENTUAL_COFINS, item.VALOR_COFINS_NFE,
                                                        nullptr, nullptr));
      EXPECT_FALSE(item.VALOR_COFINS_NFE->Enabled);
      EXPECT_EQ(l.FieldByName("ALIQUOTA_PERCENTUAL_PIS").AsFloat(), 0);
      EXPECT_EQ(l.FieldByName("VALOR_COFINS_NFE").AsFloat(), 0);
      // The row was filled and never saved, so leaving asks first. Answering No discards it.
      driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
      item.B_Sair->Click();
    });
    detalhe.b_AdicionaItem->Click();
    detalhe.B_Sair->Click();
  });
  form_->B_Altera->Click();
  EXPECT_TRUE(erros_.messages.empty());
}

// Three saves: the first fails on the ICMS CST, the second on the internal rate, and the third
// passes while still carrying a credit base that a domestic item would be refused for.
TEST_F(ItemVerificacoesBase, NotaEstrangeiraNaoConfereCodigosFiscaisMasConfereACstEADifal) {
  Execute("UPDATE korva_mat.nota_entrada SET codigo_pais = 1058");
  driver_.ExpectMessage("Código Situação Tributária ICMS inválido!", mrOk);
  // Credit base 2 and IPI 04 are both refused in the domestic cases. The expected message concerns
  // CST 51 instead, which is not in the seeded register.
  EXPECT_EQ(Grava([](data::Query& l) {
              l.FieldByName("CODIGO_BASE_CREDITO").SetAsFloat(2);
              l.FieldByName("SITUACAO_TRIBUTARIA_IPI").SetAsString("04");
              l.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetAsFloat(51);
            }),
            0);
  // A double DIFAL base (the supplier's form) needs the internal rate.
  Execute("UPDATE korva_mat.fornecedor SET forma_calculo_difal = 'D'");
  form_.reset();
  driver_.ExpectMessage("Atenção! Para Forma de Base Calculo Dupla é necessário Informar a Aliquota Interna referente ao "
                        "Diferencial de Alíquota.",
                        mrOk);
  // The rate difference of 6 brings the double base into play, and the internal rate is left out.
  EXPECT_EQ(Grava([](data::Query& l) { l.FieldByName("DIFERENCIAL_ALIQUOTA").SetAsFloat(6); }), 0);
  form_.reset();
  // The internal rate of 18 completes the calculation data. The credit base stays at 2, so the
  // item is accepted with a code that is not permitted for its CFOP.
  EXPECT_EQ(Grava([](data::Query& l) {
              l.FieldByName("CODIGO_BASE_CREDITO").SetAsFloat(2);
              l.FieldByName("DIFERENCIAL_ALIQUOTA").SetAsFloat(6);
              l.FieldByName("ALIQUOTA_ICMS_INTERNO").SetAsFloat(18);
            }),
            1);
  EXPECT_TRUE(erros_.messages.empty());
}

// Discarding the changes does not skip the check of the cost split. The form can be left only when
// the quantity of the item agrees with the service orders, even if the answer to saving is No.
TEST_F(ItemVerificacoesBase, DescartarUmItemDeRateioPorItemPedeORateioEmOrdem) {
  Execute("UPDATE korva_mat.categoria_nota_entrada SET objeto_custo_item_nota_entrada = 1, "
          "exige_os_mnt_aplicacao_direta = 1");
  ItemGravado();
  // The split names the invoice, material and warehouse but not the item's key, so these must
  // match ItemGravado: 1, 7 and 1.
  Execute("INSERT INTO korva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, "
          "codigo_material, codigo_almoxarifado, valor, quantidade_os_manutencao) VALUES (1, 1, 7, 1, 50, 2)");
  Mostra();
  ASSERT_TRUE(form_->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(1)));
  // The final query would find 50 even if the handler had never run, so this records that the item
  // form was really reached and left.
  bool fechou = false;
  driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& detalhe) {
    driver_.OnShowModal<TF_Nota_Entrada_Detalhe_Item_Novo>([&](TF_Nota_Entrada_Detalhe_Item_Novo& item) {
      data::Query& l = *item.MainTable;
      // Any change will do; it makes the row dirty, so that leaving asks about saving.
      l.FieldByName("VALOR_UNITARIO_ITEM").SetAsFloat(51);
      // The service orders of the split hold 2 units, the item 1: leaving without saving is refused.
      driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
      // The second message comes after the No to the first, so the expectations are registered in
      // that order.
      driver_.ExpectMessage("A quantidade ( 2 ) da ordem de serviço na distribuição não confere com a \r\nquantidade "
                            "do item ( 1 ) ! Por Favor verifique!",
                            mrOk);
      item.B_Sair->Click();
      // The refusal keeps both the form and the edit, and the changes made so far remain in the
      // row.
      EXPECT_EQ(l.State(), data::dsEdit);
      // The item now has 2 units, as many as the service orders, so the next attempt to leave
      // succeeds.
      l.FieldByName("QUANTIDADE_CONVERSAO").SetAsFloat(2);
      driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
      item.B_Sair->Click();
      fechou = true;
    });
    detalhe.b_ModificaItem->Click();
    detalhe.B_Sair->Click();
  });
  form_->B_Altera->Click();
  EXPECT_TRUE(fechou);
  // The 51 was discarded with the answer No.
  EXPECT_EQ(Scalar("SELECT valor_unitario_item FROM korva_mat.item_entrada").AsInteger(), 50);
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(ItemVerificacoesBase, ItemComLoteConfereAQuantidadeDosLotes) {
  Execute("UPDATE korva_mat.material SET utiliza_lote_validade = 'S'");
  ItemGravado();
  // The item has 5 units and its only batch holds 3, so the save is refused.
  Execute("UPDATE korva_mat.item_entrada SET quantidade_und = 5");
  Execute("INSERT INTO korva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, quantidade) "
          "VALUES (1, 5, 3)");
  driver_.ExpectMessage("Quantidade da Nota divergente da Quantidade do Lote!", mrOk);
  // Nor can the form be left while the batches differ: the stock quantity put back lets it go.
  Grava(nada, true, nullptr, [this](data::Query& l) {
    // aoSair runs after Grava has recorded the state, so the refusal can be checked here, before
    // the form is left.
    EXPECT_EQ(estado_, data::dsEdit);
    l.FieldByName("QUANTIDADE_UND").SetAsFloat(3);
  });
  // A transferred batch counts as well: 3 from the item's own batch and 2 from the transfer make
  // up the 5. The stored quantity is still 5, because the 3 typed in order to leave was discarded.
  Execute("INSERT INTO korva_mat.lote_validade_transferencia (sequencial_lote_validade_transf, sequencial_item_entrada, "
          "quantidade) VALUES (1, 5, 2)");
  form_.reset();
  Grava(nada, true);
  EXPECT_EQ(estado_, data::dsBrowse);
  EXPECT_TRUE(erros_.messages.empty());
}

TEST_F(ItemVerificacoesBase, SoATrocaDoCfopRecalculaAOperacaoDaDief) {
  ItemGravado(", operacao_st_dief", ", 11");
  // The stored 11 belongs to CFOP 1102. Moving to 1403 with CST 0, registered without
  // substitution, must replace it by 22, the second operation of that CFOP's pair.
  Grava([](data::Query& l) { l.FieldByName("CODIGO_NATUREZA_OPERACAO").SetAsFloat(1403); }, true);
  EXPECT_EQ(Scalar("SELECT operacao_st_dief FROM korva_mat.item_entrada").AsInteger(), 22);
  form_.reset();
  Grava(
      [](data::Query& l) {
        l.FieldByName("CODIGO_NATUREZA_OPERACAO").SetAsFloat(1102);
        // An operation typed together with the CFOP is kept: 99 is stored, and not 12, the value
        // CFOP 1102 carries for items without ST.
        l.FieldByName("OPERACAO_ST_DIEF").SetAsFloat(99);
      },
      true);
  EXPECT_EQ(Scalar("SELECT operacao_st_dief FROM korva_mat.item_entrada").AsInteger(), 99);
  EXPECT_TRUE(erros_.messages.empty());
}

}  // namespace
}  // namespace korva::test
