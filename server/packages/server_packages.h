#pragma once
// The stand-ins of the ERP's stored packages, registered by name in the server-object registry.
// Each package file has a Register function; RegisterServerPackages calls them all once.
namespace korva::sql {
class Connection;
}

namespace korva::server {

void RegisterServerPackages();

// korva.pkg_erro: error texts.
void RegisterPkgErro();
// korva.pkg_korva and korva.SET_NLS_PARAMETERS: the session's company and settings.
void RegisterPkgKorva();
// korva_fis.pkg_inconsistencia_contabil: inconsistencies of a posting that could not be accounted.
void RegisterPkgInconsistenciaContabil();
// korva_nfe.descricao_situacao, korva_nfe.pkg_nota_fiscal.setarformaemissao, korva.so_numero.
void RegisterKorvaNfe();
// korva_pdv.DataVigenciaNotaTecnica.
void RegisterKorvaPdv();

// korva_nfe.pkg_nota_fiscal members of the NF-e transmission, the numbering of notes entering
// processing, korva_nfe.descricao_forma_emissao and korva.pkg_korva.set_usuario.
void RegisterPkgNotaFiscalTransmissao();
// korva.pkg_rpl: the session's replication mode.
void RegisterPkgRpl();

// What the database does by itself on a new database file (triggers); run once when the file is
// created.
void InstallNotaFiscalNumeracao(sql::Connection& connection);

}  // namespace korva::server
