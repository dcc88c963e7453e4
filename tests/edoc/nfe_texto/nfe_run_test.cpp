// The NF-e run: which notes it finds, the text it writes for each into the database and into one
// file for the emitter program, the conference report and the question to transmit, the notes
// it lists as missing, and its failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "edoc/nfe_texto/f_nfe.h"
#include "frame/print_forms/preview.h"
#include "platform/base/datetime.h"
#include "platform/os/shell.h"
#include "platform/sql/functions/server_clock.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"
#include "support/temp_dir.h"

namespace korva::test {
namespace {

namespace fs = std::filesystem;
using edoc::TF_NFe;
using edoc::TF_NFe_Msg;
using edoc::TNronf;

class NFeRunTest : public ::testing::Test {
 protected:
  NFeRunTest() {
    const TDateTime agora = EncodeDateTime(2026, 3, 18, 10, 30, 45);
    sql::SetServerClock(agora);
    SetClock(agora);
    pasta_ = dir_.File("nfe");
    fs::create_directories(pasta_);
    db_.Database().Connection().SetSessionUser("FAT\\URA:MENTO");
    for (const std::string& sql : std::vector<std::string>{
             "INSERT INTO korva_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) "
             "VALUES (1, 'BIRIGUI', 'SP', 3506508)",
             "INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('16200-000', 1)",
             "INSERT INTO korva_fis.pais (sequencial_pais, codigo_pais, descricao) VALUES (2, 639, 'Argentina')",
             "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, tipo_pessoa, cgc, "
             "inscricao_estadual, endereco, numero, bairro, cidade, uf, cep, fone, ramo_atividade, sif) "
             "VALUES (1, 'Korva Carnes Ltda', 'Korva', 'J', '11.222.333/0001-81', '214000000111', "
             "'Rua das Indústrias', '1000', 'Centro', 'Birigui', 'SP', '16200-000', '(18) 3642-0000', 'IND', '1234')",
             "INSERT INTO korva_ven.produtor_nfe (cnpj, nome_produtor) VALUES ('11222333000181', '')",
             "INSERT INTO korva_ven.parametros (codigo_empresa, versao_xml_nfe, identificacao_ambiente_nfe, "
             "tipo_emissor, pasta_destino_nfe, imprime_danfe_conferencia, versao_processo_emissao_nfe, "
             "formato_impressao_danfe, casa_decimal_peso_nfe, exibe_valor_frete_nfe, exibe_peso_nfe_saida, "
             "imprime_icms_frete_nota, ip_nfe, porta_nfe) VALUES (1, ' 4.00 ', 1, 2, '" + pasta_ +
                 "', 0, 'Korva 4.0', 1, 2, 1, 1, 1, ' 10.0.0.5 ', 8080)",
             "BEGIN korva.pkg_korva.set_empresa(1); END;",
             "INSERT INTO korva_ven.entidade (id_entidade, nome, fone, tipo_entidade) VALUES (10, 'Açougue São João', "
             "'1832221111', 'J')",
             "INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, tipo_pessoa, cgc, "
             "inscricao_estadual, endereco, numero, bairro, cidade, uf, cep) VALUES (10, 10, ' Açougue São João ', "
             "'J', '44.555.666/0001-81', '110.042.490.114', 'Avenida Brasil', '250', 'Centro', 'Birigui', 'SP', "
             "'16200-000')",
             "INSERT INTO korva_ven.entidade (id_entidade, nome, tipo_entidade, sequencial_pais) "
             "VALUES (20, 'Carnes del Sur', 'E', 2)",
             "INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, tipo_pessoa, endereco, cidade, "
             "uf, cep) VALUES (20, 20, 'Carnes del Sur SA', 'E', 'Calle 9', 'Rosario', 'EX', '16200-000')",
             "INSERT INTO korva_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj) "
             "VALUES (30, 'Transportes', 'J', '33222111000100')",
             "INSERT INTO korva_ven.transportadora (id_transportadora, sequencial_transportadora, id_entidade, razao_social, cgc, "
             "inscricao_estadual, endereco, numero, cidade, uf) VALUES (3, 3, 30, 'Transportes São Paulo', "
             "'33.222.111/0001-00', 'ISENTO', 'Rodovia SP 300', 'km 10', 'Araçatuba', 'SP')",
             "INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (1, 'VENDA')",
             "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome) VALUES (5101, 'VENDA')",
             "INSERT INTO korva_rh.funcionario (id_funcionario, codigo_funcionario, nome) VALUES (5, 5, 'José')",
             "INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, placa_veiculo, uf_placa, "
             "numero_lacre, codigo_motorista) VALUES (7, 1, 'ABC-1D23', 'SP', 'L99', 5)",
             "INSERT INTO korva_ven.condicao_pagamento (sequencial_condicao_pagamento, descricao, tipo_condicao) "
             "VALUES (1, '30 dias', 1)",
             "INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, ordem_carregamento, "
             "sequencial_condicao_pagamento) VALUES (100, 1, 5001, 2, 1)",
             "INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm) VALUES (1, '0201.30.00')",
             "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, "
             "codigo_unidade_medida, id_classificacao_fiscal) VALUES (1, '105', 'PICANHA', 'PICANHA BOVINA', 'KG', 1)",
         })
      db_.Execute(sql);
    Nota(1, 101, 10, 100);
    Nota(2, 102, 10, 100);
    Nota(3, 103, 20, 0);
    Tributos(1);
    Tributos(3);
    // Two receivables of the order of note 1, one of them with 10 % discount.
    db_.Execute("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor, desconto, "
                "data_vencimento) VALUES (1, '101-1', 60, 10, DATE '2026-04-17')");
    db_.Execute("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor, "
                "data_vencimento) VALUES (2, '101-2', 40, DATE '2026-05-17')");
    db_.Execute("INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_pedido) "
                "SELECT sequencial_titulo_receber, 100 FROM korva_fin.titulo_receber");
    form_ = CreateForm<TF_NFe>();
  }
  ~NFeRunTest() override {
    form_.reset();
    sql::SetServerClock(std::nullopt);
    SetClock(std::nullopt);
  }

  void Nota(int chave, int numero, int cliente, int pedido) {
    const std::string c = std::to_string(chave);
    db_.Execute("INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, "
                "tipo_documento, emit_razao_social, dest_razao_social, valor_total, data_emissao) VALUES (" + c + ", 1, " +
                std::to_string(numero) + ", '1', 1, 'Korva Carnes Ltda', 'Cliente " + c + "', 100, SYSDATE)");
    db_.Execute("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, "
                "codigo_cliente, sequencial_pedido, sequencial_romaneio, sequencial_categoria_pedido, data_emissao, "
                "data_saida, id_nota_fiscal, total_produtos, valor_total, frete, aliquota_frete, tipo_frete, "
                "sequencial_transportadora, quantidade_volumes, especie_volumes, marca, peso_liquido, peso_bruto, "
                "observacoes, observacoes_corpo, observacoes_adicionais) VALUES (" + c + ", 1, " +
                std::to_string(numero) + ", '1', " + std::to_string(cliente) + ", " +
                (pedido == 0 ? std::string("NULL") : std::to_string(pedido)) +
                ", 7, 1, DATE '2026-03-18', DATE '2026-03-19', " + c +
                ", 300, 310, 10, 12, 'C', 3, 2, 'CX', 'KORVA', 29.996, 31.004, 'Obs' || CHR(13) || CHR(10) || 'fisco', "
                "'Corpo', 'Adicional ação')");
    db_.Execute("INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
                "sequencial_produto, quantidade, peso, valor_unitario, codigo_natureza_operacao, "
                "codigo_situacao_tributaria, modalidade_icms, base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe, "
                "tipo_unidade_medida) VALUES (" + c + ", " + c + ", 1, 30, 30, 10, 5101, 0, '3', 300, 12, 36, 'P')");
  }
  void Tributos(int nota) {
    db_.Execute("INSERT INTO korva_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, "
                "codigo_natureza_operacao, codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, "
                "imposto_debitado) VALUES (" + std::to_string(nota) + ", " + std::to_string(nota) +
                ", 5101, 1, 1, 300, 12, 36)");
  }

  void Gera(std::vector<int> notas, double nfini = -1, int funcaoEmissor = 1) {
    TNronf nronf{};
    for (size_t i = 0; i < notas.size(); ++i) nronf[i] = notas[i];
    form_->gerarNFe(nronf, static_cast<int>(notas.size()), "F", nfini, funcaoEmissor);
  }

  std::vector<std::string> Arquivos() const {
    std::vector<std::string> nomes;
    for (const auto& entrada : fs::directory_iterator(pasta_)) nomes.push_back(entrada.path().filename().string());
    return nomes;
  }
  std::string Conteudo(const std::string& nome) const {
    std::ifstream in(pasta_ + "/" + nome, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // The record of a text that starts with `id` ("X03|").
  static std::string Registro(const std::string& texto, const std::string& id, size_t desde = 0) {
    size_t inicio = texto.find("\r" + id, desde);
    if (inicio == std::string::npos) return "";
    ++inicio;
    return texto.substr(inicio, texto.find('\r', inicio) - inicio);
  }
  std::string TextoGuardado(int nota) {
    return db_.Scalar("SELECT nfe FROM korva_mat.arquivo_texto_nfe WHERE sequencial_nota_saida = " +
                      std::to_string(nota)).AsString();
  }
  void EsperaArquivo(const std::string& nome) {
    driver_.ExpectMessage("Arquivo " + nome + " gerado com sucesso!\nSalvo em: " + pasta_, mrOk);
  }
  // The missing-notes dialog shows `linhas`, one per note.
  void EsperaFaltantes(const std::string& linhas) {
    driver_.OnShowModal<TF_NFe_Msg>([linhas](TF_NFe_Msg& dialogo) {
      EXPECT_EQ(dialogo.StringGrid1->DisplayText(), linhas);
      EXPECT_EQ(dialogo.Height, 233);
      dialogo.BitBtn_Dica->Click();
      EXPECT_TRUE(dialogo.Panel_Dica->Visible);
      EXPECT_EQ(dialogo.Height, 370);
      EXPECT_EQ(dialogo.BitBtn_Dica->Caption, "Dica <<");
      dialogo.BitBtn_Ok->Click();
    });
  }

  TempDir dir_;
  std::string pasta_;
  FixtureDatabase db_;
  TestDriver driver_;
  Owned<TF_NFe> form_;
};

constexpr const char* kNomeArquivo = "NFe_101-103_FATURAMENTO_18032026103045(Romaneio_7).txt";

TEST_F(NFeRunTest, TheTextFileHoldsTheNotesFoundAndTheMissingOneIsListed) {
  EsperaArquivo(kNomeArquivo);
  EsperaFaltantes("Nota: 000000102 | Série: 001 | Destinatário: 10 -  Açougue São João ");
  Gera({1, 2, 3});
  EXPECT_EQ(form_->lblBuscandoNFs->Caption, "Buscando dados das Notas Fiscais");

  // The user name loses its backslash and colon; notes 101 and 103 were written.
  ASSERT_EQ(Arquivos(), std::vector<std::string>{kNomeArquivo});
  const std::string arquivo = Conteudo(kNomeArquivo);
  EXPECT_EQ(arquivo.substr(0, 15), "NOTA FISCAL|2|\r");
  EXPECT_EQ(arquivo.find('\n'), std::string::npos);
  EXPECT_EQ(arquivo.find("Açougue"), std::string::npos);  // accents removed
  EXPECT_NE(arquivo.find("Acougue Sao Joao"), std::string::npos);
  EXPECT_EQ(TextoGuardado(1).substr(0, 15), "NOTA FISCAL|1|\r");
  EXPECT_EQ(TextoGuardado(2), "");
  EXPECT_NE(arquivo.find(TextoGuardado(1).substr(15)), std::string::npos);

  const std::string nota = TextoGuardado(1);
  EXPECT_EQ(Registro(nota, "A|"), "A|4.00|NFe" + db_.Scalar("SELECT korva_mat.chave_acesso_nfe(1, 'S') FROM dual")
                                                     .AsString() + "|");
  const std::string b = Registro(nota, "B|");
  EXPECT_EQ(b.substr(0, b.find("|2026")), "B|35|000000001|VENDA|1|55|1|101");
  EXPECT_NE(b.find("|2026-03-18|2026-03-19|1|3506508|1|1|"), std::string::npos) << b;
  EXPECT_EQ(b.substr(b.size() - 17), "|1|1|3|Korva 4.0|");
  EXPECT_EQ(Registro(nota, "C|"), "C|Korva Carnes Ltda|Korva|214000000111| | | |");
  EXPECT_EQ(Registro(nota, "C02|"), "C02|11222333000181|");
  EXPECT_EQ(Registro(nota, "C05|"),
            "C05|Rua das Industrias|1000| |Centro|3506508|Birigui|SP|16200000|1058|BRASIL|1836420000|");
  EXPECT_EQ(Registro(nota, "E|"), "E|Acougue Sao Joao|110042490114| |");
  EXPECT_EQ(Registro(nota, "E02|"), "E02|44555666000181|");
  EXPECT_EQ(Registro(nota, "I|"),
            "I|105| |PICANHA BOVINA (30)|02013000| | |5101|KG|30.0000|10.0000|300.00| |KG|30.0000|10.0000| | | |");
  EXPECT_EQ(Registro(nota, "W02|"), "W02|300.00|36.00|0.00|0.00|300.00|10.00| |0.00| |0.00|0.00|0.00|0.00|310.00|");
  // The company pays the freight: its carrier, exempt from state registration.
  EXPECT_EQ(Registro(nota, "X|"), "X|0|");
  EXPECT_EQ(Registro(nota, "X03|"), "X03|Transportes Sao Paulo| |Rodovia SP 300 km 10|SP|Aracatuba|");
  EXPECT_EQ(Registro(nota, "X04|"), "X04|33222111000100|");
  EXPECT_EQ(Registro(nota, "X18|"), "X18|ABC1D23|SP| |");
  EXPECT_EQ(Registro(nota, "X26|"), "X26|2|CX|KORVA| |30.000|31.000|");
  EXPECT_EQ(Registro(nota, "X33|"), "X33|L99|");
  // The receivables: the first title's totals with 10 % discount.
  EXPECT_EQ(Registro(nota, "Y02|"), "Y02|101|100.00|10.00|90.00|");
  EXPECT_EQ(Registro(nota, "Y07|"), "Y07|101-1|2026-04-17|60.00|");
  EXPECT_EQ(Registro(nota, "Y07|", nota.find("Y07|") + 1), "Y07|101-2|2026-05-17|40.00|");
  const std::string z = Registro(nota, "Z|");
  EXPECT_EQ(z, "Z|Obsfisco|MERCADORIA PRODUZIDA POR Korva Carnes Ltda SIF 1234. Romaneio: 7. Nro pedido: 5001. "
               "Seq.: 2. Motorista: Jose. Valor frete: 10,00.  Base Calculo Frete: 10,00 Valor ICMS frete: 1,20 "
               "Aliq.: 12,00. Nro lacre: L99. Corpo. Adicional acao. Nat. Op.: 5101 Base Calc. Prod.: 300,00 "
               "Valor ICMS Prod.: 36,00 Aliq.: 12,00 ;  |");
}

TEST_F(NFeRunTest, AForeignCustomerWithoutReceivables) {
  EsperaArquivo("NFe_103-103_FATURAMENTO_18032026103045(Romaneio_7).txt");
  Gera({3});
  EXPECT_EQ(form_->lblBuscandoNFs->Caption, "Buscando dados da Nota Fiscal");
  const std::string nota = TextoGuardado(3);
  EXPECT_EQ(Registro(nota, "E03|"), "E03| |");
  EXPECT_EQ(Registro(nota, "E05|"), "E05|Calle 9|SN| | |9999999|Exterior|EX|16200000|639|ARGENTINA| |");
  EXPECT_EQ(Registro(nota, "Y|"), "Y|");
  EXPECT_EQ(Registro(nota, "Y02|"), "Y02|||||");
  EXPECT_EQ(Registro(nota, "Y07|"), "");
  EXPECT_NE(Registro(nota, "Z|").find("Pais destino: Argentina. "), std::string::npos);
}

TEST_F(NFeRunTest, InHomologationTheRunNumbersTheNotesFromTheFirstNumberGiven) {
  db_.Execute("UPDATE korva_ven.parametros SET identificacao_ambiente_nfe = 2");
  Tributos(2);
  EsperaArquivo("NFe_500-502_FATURAMENTO_18032026103045(Romaneio_7).txt");
  Gera({1, 2, 3}, 500);
  EXPECT_EQ(Registro(TextoGuardado(1), "Y02|").substr(0, 8), "Y02|500|");
  EXPECT_NE(Registro(TextoGuardado(2), "B|").find("|501|2026"), std::string::npos);
  EXPECT_NE(Registro(TextoGuardado(3), "B|").find("|502|2026"), std::string::npos);

  // Running again updates each note's text row; in production the notes' own numbers are used.
  db_.Execute("UPDATE korva_ven.parametros SET identificacao_ambiente_nfe = 1");
  EsperaArquivo(kNomeArquivo);
  Gera({1, 2, 3}, 500);
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM korva_mat.arquivo_texto_nfe").AsInteger(), 3);
  EXPECT_NE(Registro(TextoGuardado(2), "B|").find("|102|2026"), std::string::npos);
  EXPECT_EQ(db_.Scalar("SELECT DISTINCT usuario_criacao FROM korva_mat.arquivo_texto_nfe").AsString(),
            "FAT\\URA:MENTO");
}

TEST_F(NFeRunTest, WithoutAnyNoteFoundNoFileIsWrittenAndEveryNoteIsListed) {
  db_.Execute("DELETE FROM korva_fin.cep");
  EsperaFaltantes("Nota: 000000101 | Série: 001 | Destinatário: 10 -  Açougue São João \n"
                  "Nota: 000000103 | Série: 001 | Destinatário: 20 - Carnes del Sur SA");
  Gera({1, 3, 99});
  EXPECT_TRUE(Arquivos().empty());
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM korva_mat.arquivo_texto_nfe").AsInteger(), 0);
}

TEST_F(NFeRunTest, TheOwnEmitterGetsTheConferenceReportAndTheQuestionToTransmit) {
  db_.Execute("UPDATE korva_ven.parametros SET tipo_emissor = 1, imprime_danfe_conferencia = 1");
  os::ScopedShellRecorder shell;
  int paginas = 0;
  driver_.OnShowModal<TF_Preview>([&](TF_Preview& preview) {
    paginas = preview.ppViewer1->PageCount();
    preview.Close();
  });
  driver_.ExpectMessage("NF-e(s) gerada(s) com sucesso!\nDeseja transmití-la(s)?", mrYes);
  Gera({1, 2, 3});
  // No text is made; the report shows each note found on its own page.
  EXPECT_TRUE(Arquivos().empty());
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM korva_mat.arquivo_texto_nfe").AsInteger(), 0);
  EXPECT_EQ(paginas, 2);
  ASSERT_EQ(shell.Calls().size(), 1u);
  EXPECT_EQ(shell.Calls()[0].path, "http://10.0.0.5:8080/korva-nfe/");
  // IN-list 2 is emptied at the end, IN-list 1 keeps the run's notes.
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM korva.clausula_in WHERE chave = 2").AsInteger(), 0);
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM korva.clausula_in WHERE chave = 1").AsInteger(), 3);

  // Without the report nothing is asked.
  db_.Execute("UPDATE korva_ven.parametros SET imprime_danfe_conferencia = 0");
  Gera({1});
  EXPECT_EQ(shell.Calls().size(), 1u);
}

TEST_F(NFeRunTest, AFolderThatCannotBeWrittenStopsTheRunAfterTheNotesTexts) {
  db_.Execute("UPDATE korva_ven.parametros SET pasta_destino_nfe = '" + dir_.File("nao-existe") + "'");
  try {
    Gera({1, 3});
    FAIL() << "no exception";
  } catch (const Exception& erro) {
    const std::string mensagem = erro.what();
    EXPECT_EQ(mensagem.rfind(std::string(" - Erro ao salvar o arquivo: ") + kNomeArquivo +
                                 "\nVerifique se o caminho " + dir_.File("nao-existe") + " está acessível.\n",
                             0),
              0u)
        << mensagem;
  }
  // The texts written before the file stay.
  EXPECT_NE(TextoGuardado(1), "");
  EXPECT_NE(TextoGuardado(3), "");
}

TEST_F(NFeRunTest, AnInboundNoteIsWrittenWithItsSupplierAndNoLoadListOrDuplicates) {
  for (const char* sql : {
           "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, "
           "id_modelo_documento_efd) VALUES (1, 'Compra de gado', NULL)",
           "INSERT INTO korva_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, endereco, numero, "
           "bairro, cep, uf, fone) VALUES (40, 'Fazenda Boa Vista', 'F', '123.456.789-09', '', 'Estrada 5', '12', "
           "'Rural', '16200-000', 'SP', '18997001234')",
           "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES (40, 'Fazenda', 40)",
           "INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, id_classificacao_fiscal) "
           "VALUES (77, 'BOI GORDO', 'KG', 1)",
           "INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, sequencial_categoria_entrada, "
           "codigo_fornecedor, nota_entrada, serie, data_emissao, data_entrada, valor_total, total_produtos, "
           "observacoes, observacoes_adicionais, tipo_frete) VALUES (9, 1, 1, 40, 7001, '2', DATE '2026-03-17', "
           "DATE '2026-03-18', 5000, 5000, 'Gado para abate', 'Produtor rural', 'F')",
           "INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
           "codigo_natureza_operacao, quantidade, valor_unitario, valor_total, unidade_entrada, "
           "codigo_situacao_tributaria, quantidade_und) VALUES (1, 9, 77, 1101, 500, 10, 5000, 'KG', 41, 20)",
       })
    db_.Execute(sql);
  EsperaArquivo("NFe_7001-7001_FATURAMENTO_18032026103045.txt");
  TNronf nronf{};
  nronf[0] = 9;
  form_->gerarNFe(nronf, 1, "ES", -1, 1);
  const std::string nota =
      db_.Scalar("SELECT nfe FROM korva_mat.arquivo_texto_nfe_entrada WHERE sequencial_nota_entrada = 9").AsString();
  EXPECT_EQ(Registro(nota, "A|"),
            "A|4.00|NFe" + db_.Scalar("SELECT korva_mat.chave_acesso_nfe(9, 'E') FROM dual").AsString() + "|");
  EXPECT_NE(Registro(nota, "B|").find("|0|55|2|7001|2026-03-17|2026-03-18|0|"), std::string::npos)
      << Registro(nota, "B|");
  EXPECT_EQ(Registro(nota, "E|"), "E|Fazenda Boa Vista| | |");
  EXPECT_EQ(Registro(nota, "E03|"), "E03|12345678909|");
  EXPECT_EQ(Registro(nota, "E05|"),
            "E05|Estrada 5|12| |Rural|3506508|Birigui|SP|16200000|1058|BRASIL|8997001234|");
  EXPECT_EQ(Registro(nota, "I|"),
            "I|77| |BOI GORDO|02013000| | |1101|KG|500.0000|10.0000|5000.00| |KG|500.0000|10.0000| | | |");
  EXPECT_NE(nota.find("N06|0|41|\r"), std::string::npos);
  EXPECT_EQ(Registro(nota, "X03|"), "X03| | | | | |");
  EXPECT_EQ(Registro(nota, "X05|"), "X05||");
  EXPECT_EQ(Registro(nota, "X26|"), "X26|20| | | |0.000|0.000|");
  EXPECT_EQ(Registro(nota, "X33|"), "");
  EXPECT_EQ(Registro(nota, "Y|"), "");
  EXPECT_EQ(Registro(nota, "Z|"), "Z| |Produtor rural. Gado para abate|");
}

}  // namespace
}  // namespace korva::test
